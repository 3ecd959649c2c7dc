#pragma once

#include <QPoint>
#include <QString>

namespace screens {

// What the member window may do to the home window when it hands a member over. The member
// window never touches the home window's widgets; the home window implements this.
class MemberHandOver {
public:
    virtual ~MemberHandOver() = default;

    // The home window's member-code box and member-name label.
    virtual void setMember(const QString& code, const QString& name) = 0;

    virtual void setGameButtonCaption(const QString& caption) = 0;

    // Shows the home window again with the focus on its member button ("メンバー設定").
    virtual void showHomeFocusMemberButton() = 0;

    // Where the home window stands; the member window opens at the same top-left corner.
    virtual QPoint homeTopLeft() const = 0;
};

} // namespace screens
