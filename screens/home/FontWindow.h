#pragma once

#include "core/SharedData.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace screens {

// The font window: lists the installed Japanese-named fonts, previews the one highlighted and
// records the one chosen into ChosenFont. It is hidden, never deleted, so the list it builds at
// its first opening serves the whole program run.
class FontWindow : public QWidget {
    Q_OBJECT

public:
    using FamilySource = std::function<QStringList()>;

    // families: where the font names come from (the installed font families unless a test
    // hands its own).
    explicit FontWindow(core::SharedData& d, FamilySource families = installedFamilies(),
                        QWidget* parent = nullptr);

    // Shows the window; the first opening builds the list first, showing its message meanwhile.
    void open();

    static FamilySource installedFamilies();

signals:
    // ChosenFont now holds the name picked (empty when the list is empty).
    void fontChosen();

private:
    void buildControls();
    void BuildFontList();
    void preview(QListWidgetItem* item);
    void choose(const QString& name);
    void okClicked();

    core::SharedData& d_;
    FamilySource families_;
    bool listBuilt_ = false;

    QLabel* lblFList = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label11 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
};

} // namespace screens
