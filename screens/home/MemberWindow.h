#pragma once

#include "core/Dialogs.h"
#include "core/SharedData.h"
#include "screens/home/MemberHandOver.h"

#include <QHash>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace screens {

// The member window: chooses the member who plays, registers new members and a member's pass
// code. It reads the member list once, when it is made, and is then shown and hidden; it hands
// the member chosen to the home window through a MemberHandOver.
//
// Controls carry their design names; the two elements of Label4 are Label4_0 and Label4_1.
class MemberWindow : public QWidget {
    Q_OBJECT

public:
    MemberWindow(core::SharedData& d, core::Dialogs& dialogs, MemberHandOver& home,
                 QWidget* parent = nullptr);

    // The name box: the settings file restores the last member's name into it and takes it back.
    QString nameBoxText() const;
    void setNameBoxText(const QString& text);

    // The message line.
    void setMessage(const QString& text);

    // Every opening stands on the home window: the place is taken before the window is mapped,
    // so that the window system shows it there from the first opening on.
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void registerHelp(QWidget* w, const QString& text);

    void PickMember(QListWidgetItem* item);
    void PassTyped();
    void renewEarlierPassCode(const QString& typed);
    void RegisterPass();
    void AddMember();
    void Confirm();
    void Cancel();
    void resetToGenericMember();
    void handBack();
    void recheckEditedCode();
    QStringList listEntries() const;

    core::SharedData& d_;
    core::Dialogs& dialogs_;
    MemberHandOver& home_;
    QHash<QObject*, QString> moveHelp_;

    QLineEdit* Text3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    std::array<QLabel*, 2> Label4{};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
};

} // namespace screens
