#include "screens/home/MemberWindow.h"

#include "core/Arithmetic.h"
#include "core/Cp932.h"
#include "core/PassCode.h"
#include "core/PassCodeRegistration.h"
#include "screens/home/MemberListFile.h"
#include "ui/ControlColours.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/WidthFitting.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <optional>

namespace screens {

namespace {

const QColor kOlive(128, 128, 0);
// Between the captions' design height and the top of the boxes below them, in twips.
constexpr double kCaptionRoom = 100;
const QColor kDarkRed(64, 0, 0);
const QColor kYellow(255, 255, 0);

// Only the first four characters typed count as the pass code.
constexpr int kPassCodeLength = 4;

const QString kBackgroundHelp = QStringLiteral(
    "メンバーの設定は、①リストから選びｸﾘｯｸ→(ａ必要ならﾊﾟｽﾜｰﾄﾞ入力→一致=終了)→②[ﾌﾟﾚｰﾔｰ選択]ﾎﾞﾀﾝ→終了　の順");
const QString kPassCodeHelp = QStringLiteral(
    "暗証番号を一度登録しますと、以後は、メンバーを指定した際は必ず暗証番号の入力が必要となります｡");
const QString kNewMemberHelp = QStringLiteral(
    "メンバーの新規登録は、①ｺｰﾄﾞの入力→②氏名・愛称の入力→③[追加]ﾎﾞﾀﾝ　の順(ｺｰﾄﾞ･愛称等は一切変更不可注意)");
const QString kMessageLineHelp =
    QStringLiteral("新メンバーをここで新規登録すると、ﾌｧｲﾙ選択画面でジャンル毎に個人ﾌｧｲﾙを作ら無ければ､"
                   "そのメンバーでのゲームは出来ません｡");
const QString kNameBoxHelp =
    QStringLiteral("メンバーの新規登録は、①ここ→②ｺｰﾄﾞ→③追加　の順でも可(ｺｰﾄﾞ･愛称等は一切変更不可注意)");
const QString kCodeBoxHelp =
    QStringLiteral("メンバーの新規登録は、ここの①ｺｰﾄﾞ(他と重複しない限り任意)→②氏名書き込み→③追加　の順");

QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// The two captions over the boxes: one line each. They are designed lower than a line of their font
// is here, so they take the free space down to the boxes rather than lose part of their text.
QLabel* makeCaption(QWidget* parent, const QString& name, const QRect& place, const QString& caption) {
    auto* label = makeLabel(parent, name, place.adjusted(0, 0, 0, ui::twips(kCaptionRoom)), caption);
    label->setWordWrap(false);
    return label;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

// The code box and the pass-code box are written in ＭＳ ゴシック, which nothing else shown at
// start-up uses. A text box lays out its text as soon as it has a font, so they are given the
// font, the code box its first text and the pass-code box its star, only when the window is first
// shown: the member window made hidden at start-up then loads no second Japanese family until it
// is opened.
void dressGothicTextBoxes(QLineEdit* codeBox, QLineEdit* passCodeBox) {
    // The box is narrower than its design text at the design size: the text takes the largest
    // size that shows it whole, which holds every three-digit code too.
    const QString designText = QStringLiteral("ｺｰﾄﾞ");
    codeBox->setFont(ui::fontFittingWidth(ui::oldFont(QStringLiteral("ＭＳ ゴシック"), 19.2), designText,
                                          ui::lineEditTextWidth(*codeBox)));
    codeBox->setText(designText);
    passCodeBox->setFont(ui::oldFont(QStringLiteral("ＭＳ ゴシック"), 25.8));
    passCodeBox->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

// The first four characters typed (a character outside the basic plane counts as one), or
// nothing while fewer are there.
std::optional<QString> typedPassCode(const QString& text) {
    qsizetype end = 0;
    int count = 0;
    while (end < text.size() && count < kPassCodeLength) {
        const bool pair =
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
        ++count;
    }
    if (count < kPassCodeLength)
        return std::nullopt;
    return text.left(end);
}

// A pass code is made of single-byte characters; a double-byte one makes it wrong.
bool isSingleByte(const QString& code) {
    return core::cp932::isEncodable(code) && core::halfWidthLength(code) == code.size();
}

// Focus that comes and goes with the whole window (a message box, another program) is not the
// focus moving between the controls.
bool isWindowFocusChange(QEvent* event) {
    return static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason;
}

} // namespace

MemberWindow::MemberWindow(core::SharedData& d, core::Dialogs& dialogs, MemberHandOver& home, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      d_(d), dialogs_(dialogs), home_(home) {
    setObjectName(QStringLiteral("MemberWindow"));
    setWindowTitle(QStringLiteral("プレーヤー選択･登録"));
    ui::setColours(this, kOlive, Qt::black);
    setFixedSize(ui::twipsSize(5460, 4452));
    buildControls();
    registerHelp(this, kBackgroundHelp);

    List1->addItems(ReadMemberList(d_.settings.AppDir, dialogs_));
    d_.pass.PassCode.clear();
}

void MemberWindow::buildControls() {
    Text3 = makeTextBox(this, QStringLiteral("Text3"), ui::twipsRect(0, 234, 715, 533));
    Text3->installEventFilter(this);

    Label4[1] = makeCaption(this, QStringLiteral("Label4_1"), ui::twipsRect(117, 0, 1183, 130),
                            QStringLiteral("3字（半角数字）"));
    QFont small = Label4[1]->font();
    small.setPointSizeF(7.8);
    Label4[1]->setFont(small);
    registerHelp(Label4[1], kNewMemberHelp);

    Text1 = makeTextBox(this, QStringLiteral("Text1"), ui::twipsRect(840, 240, 2820, 456));
    Text1->setFont(ui::oldFont(QStringLiteral("ＭＳ Ｐ明朝"), 15.6, true));
    ui::setColours(Text1, kDarkRed, kYellow);
    Text1->setText(QStringLiteral("氏名･愛称･ﾍﾟﾝﾈｰﾑ"));
    Text1->installEventFilter(this);
    // A double quote would end the name's text field in the member and personal files.
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!text.contains(QLatin1Char('"')))
            return;
        const int cursor = Text1->cursorPosition();
        Text1->setText(QString(text).replace(QLatin1Char('"'), QLatin1Char('\'')));
        Text1->setCursorPosition(cursor);
    });

    Label5 = makeCaption(this, QStringLiteral("Label5"), ui::twipsRect(1872, 0, 949, 130),
                         QStringLiteral("氏名・愛称"));
    registerHelp(Label5, kNewMemberHelp);

    Command4 = makeButton(this, QStringLiteral("Command4"), ui::twipsRect(2691, 702, 949, 481),
                          QStringLiteral("追加"));
    connect(Command4, &QPushButton::clicked, this, &MemberWindow::AddMember);
    Command1 = makeButton(this, QStringLiteral("Command1"), ui::twipsRect(3744, 117, 1651, 481),
                          QStringLiteral("ﾌﾟﾚｰﾔｰ選択OK"));
    connect(Command1, &QPushButton::clicked, this, &MemberWindow::Confirm);
    Command2 = makeButton(this, QStringLiteral("Command2"), ui::twipsRect(3744, 702, 1651, 481),
                          QStringLiteral("ｷｬﾝｾﾙ(000)"));
    connect(Command2, &QPushButton::clicked, this, &MemberWindow::Cancel);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(ui::twipsRect(0, 816, 2700, 2508));
    List1->setFont(ui::oldFont(QStringLiteral("ＭＳ ゴシック"), 13.8, true));
    List1->setSortingEnabled(true);
    connect(List1, &QListWidget::itemPressed, this, &MemberWindow::PickMember);

    Command3 = makeButton(this, QStringLiteral("Command3"), ui::twipsRect(3276, 1638, 1885, 481),
                          QStringLiteral("暗唱番号登録"));
    connect(Command3, &QPushButton::clicked, this, &MemberWindow::RegisterPass);

    Label1 = makeLabel(this, QStringLiteral("Label1"), ui::twipsRect(2691, 2106, 3055, 247),
                       QStringLiteral("  暗唱番号の登録無き時は、"));
    registerHelp(Label1, kPassCodeHelp);
    Label2 = makeLabel(this, QStringLiteral("Label2"), ui::twipsRect(2808, 2340, 2704, 247),
                       QStringLiteral("他者でもｹﾞｰﾑ可能、注意｡"));
    Label3 = makeLabel(this, QStringLiteral("Label3"), ui::twipsRect(2808, 2808, 1534, 247),
                       QStringLiteral("暗唱番号4字"));
    Label3->installEventFilter(this);

    Text2 = makeTextBox(this, QStringLiteral("Text2"), ui::twipsRect(4212, 2808, 1183, 663));
    Text2->setEchoMode(QLineEdit::Password);
    Text2->installEventFilter(this);
    connect(Text2, &QLineEdit::textChanged, this, &MemberWindow::PassTyped);

    Label4[0] = makeLabel(this, QStringLiteral("Label4_0"), ui::twipsRect(3042, 3159, 1183, 247),
                          QStringLiteral("（半角数字）"));
    registerHelp(Label4[0], kNewMemberHelp);

    Label6 = makeLabel(this, QStringLiteral("Label6"), ui::twipsRect(234, 3627, 5044, 715), QString());
    ui::setColours(Label6, kDarkRed, Qt::white);
    registerHelp(Label6, kMessageLineHelp);
}

void MemberWindow::registerHelp(QWidget* w, const QString& text) {
    moveHelp_.insert(w, text);
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

QString MemberWindow::nameBoxText() const {
    return Text1->text();
}

void MemberWindow::setNameBoxText(const QString& text) {
    Text1->setText(text);
}

void MemberWindow::setMessage(const QString& text) {
    Label6->setText(text);
}

bool MemberWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        if (const auto help = moveHelp_.constFind(watched); help != moveHelp_.cend()) {
            // Over a control the window's own text does not apply.
            const bool onControl =
                watched == this && childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) != nullptr;
            if (!onControl)
                Label6->setText(*help);
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == Label3)
            Label6->setText(kPassCodeHelp);
        break;
    case QEvent::FocusIn:
        if (isWindowFocusChange(event))
            break;
        if (watched == Text1)
            Label6->setText(kNameBoxHelp);
        else if (watched == Text3)
            Label6->setText(kCodeBoxHelp);
        else if (watched == Text2)
            Text2->clear();
        break;
    case QEvent::FocusOut:
        if (watched == Text3 && !isWindowFocusChange(event))
            Text3->setText(NormaliseCode(Text3->text()));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MemberWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    if (!Text3->testAttribute(Qt::WA_SetFont)) // the first opening
        dressGothicTextBoxes(Text3, Text2);
    // Each opening asks a member with a pass code for it again. The box goes too: the focus may
    // come back to it without the box being cleared, and a code left there would be taken again.
    d_.pass.PassOk = 0;
    d_.pass.PassCode.clear();
    {
        const QSignalBlocker quiet(Text2);
        Text2->clear();
    }
}

void MemberWindow::setVisible(bool visible) {
    if (visible && !isVisible())
        move(home_.homeTopLeft());
    QWidget::setVisible(visible);
}

void MemberWindow::closeEvent(QCloseEvent* event) {
    // Closing the window by its frame must not leave the program with no window shown.
    Cancel();
    event->accept();
}

QStringList MemberWindow::listEntries() const {
    QStringList entries;
    for (int i = 0; i < List1->count(); ++i)
        entries << List1->item(i)->text();
    return entries;
}

void MemberWindow::PickMember(QListWidgetItem* item) {
    const QString entry = item->text();
    Text3->setText(entryCode(entry));
    Text1->setText(entryName(entry));
    d_.member.MemberCode = Text3->text();
    d_.member.MemberName = Text1->text();
    core::CheckPassCode(d_, dialogs_);
    Label6->setText(d_.pass.PassMsg);
    Text2->setFocus();
}

void MemberWindow::PassTyped() {
    core::PassCodeState& pass = d_.pass;
    if (d_.member.MemberCode == core::kGenericMemberCode) {
        Label6->setText(QStringLiteral("[誰でもＯＫ汎用]のため、これには暗唱不要"));
        Text2->setText(QStringLiteral("----"));
        return;
    }
    const std::optional<QString> typed = typedPassCode(Text2->text());
    if (!typed)
        return;
    if (isSingleByte(*typed)) {
        core::ReadPassCode(d_, dialogs_);
        if (pass.PassStored.isEmpty()) {
            Label6->setText(QStringLiteral("暗唱ｺｰﾄﾞ未入力=＞今のｺｰﾄﾞを登録するには［暗唱記号登録］をｸﾘｯｸ"));
            pass.PassOk = -1;
            return;
        }
        // Hashed with the stored form's own salt and cost.
        pass.PassCode = core::passCodeHashLike(pass.PassStored, d_.member.MemberCode, *typed);
        if (!pass.PassCode.isEmpty() && core::sameStoredForm(pass.PassStored, pass.PassCode)) {
            Label6->setText(QStringLiteral("暗唱ｺｰﾄﾞ発見ok"));
            pass.PassOk = -1;
            renewEarlierPassCode(*typed);
            Confirm();
            return;
        }
    }
    Label6->setText(QStringLiteral("暗唱ｺｰﾄﾞあり、正確なｺｰﾄﾞの入力を！"));
    pass.PassStored.clear();
    pass.PassCode.clear();
    pass.PassOk = 0;
    Text2->clear();
}

void MemberWindow::renewEarlierPassCode(const QString& typed) {
    core::PassCodeState& pass = d_.pass;
    // A code stored by an earlier version (its salt made from the member code, at a tenth of the
    // cost) is stored anew now that it is known to be right; it keeps working if that fails.
    if (!core::isEarlierPassCodeForm(pass.PassStored))
        return;
    const QString renewed = core::newPassCodeForm(typed);
    if (renewed.isEmpty())
        return;
    const core::WriteResult written = core::RenewPassCode(d_, d_.member.MemberCode, renewed);
    if (written.isWritten())
        pass.PassStored = pass.PassCode = renewed;
    else if (written.isFailed())
        dialogs_.message(written.error()->message());
}

void MemberWindow::RegisterPass() {
    core::PassCodeState& pass = d_.pass;
    const QString& code = d_.member.MemberCode;
    const std::optional<QString> typed = typedPassCode(Text2->text());
    // The generic member needs no pass code, and one it had would never be asked for.
    if (code != core::kGenericMemberCode && pass.PassStored.isEmpty() && typed && isSingleByte(*typed)) {
        const QString stored = core::newPassCodeForm(*typed);
        const core::WriteResult appended =
            stored.isEmpty() ? core::WriteResult::refused() : core::RegisterPassCode(d_, code, stored);
        if (appended.isWritten()) {
            pass.PassCode = stored;
            // Registered once: a second press must not append the code again.
            pass.PassStored = stored;
            Label6->setText(QStringLiteral("暗証番号登録完了"));
            return;
        }
        if (appended.isFailed())
            dialogs_.message(appended.error()->message());
    }
    Label6->setText(QStringLiteral("暗証番号内容不備のため登録していません"));
    dialogs_.beep();
    Text2->setFocus();
}

void MemberWindow::AddMember() {
    for (const QString& entry : listEntries()) {
        if (entryCode(entry) == Text3->text()) {
            dialogs_.message(QStringLiteral("ｺｰﾄﾞ[") + Text3->text() +
                             QStringLiteral("]が重複しますので訂正してください"));
            Text3->setText(core::kGenericMemberCode);
            break;
        }
    }
    if (Text3->text() == core::kGenericMemberCode || Text3->text().size() != 3) {
        dialogs_.message(QStringLiteral("汎用の000、または不正ｺｰﾄﾞですので訂正してください"));
        return;
    }
    // A name the member file cannot hold would keep every later member list from being written.
    const QString name = core::cp932::normalise(Text1->text());
    const core::cp932::Encoded encoded = core::cp932::encode(name);
    if (encoded.failure) {
        core::WriteError refused;
        refused.kind = core::WriteError::Kind::Unencodable;
        refused.file = d_.settings.AppDir + kMemberFileName;
        refused.text = name;
        refused.position = encoded.failure->position + 1;
        refused.character = encoded.failure->character;
        dialogs_.message(refused.message());
        return;
    }
    List1->addItem(memberEntry(Text3->text(), name));
}

void MemberWindow::recheckEditedCode() {
    // The pass code was checked for the member picked; a code typed over it afterwards is checked
    // on its own, so that editing the code box cannot take the place of a member with a pass code.
    if (d_.pass.PassOk == 0 || Text3->text() == d_.member.MemberCode)
        return;
    d_.member.MemberCode = Text3->text();
    d_.pass.PassCode.clear();
    core::CheckPassCode(d_, dialogs_);
}

void MemberWindow::Confirm() {
    recheckEditedCode();
    if (d_.pass.PassOk == 0) {
        resetToGenericMember();
        Label6->setText(QStringLiteral("暗唱不正です。"));
        return;
    }
    d_.member.MemberCode = Text3->text();
    d_.member.MemberName = Text1->text();
    const core::WriteResult written = WriteMemberList(d_.settings.AppDir, listEntries());
    if (written.isFailed())
        dialogs_.message(written.error()->message());
    if (d_.member.MemberCode == core::kGenericMemberCode) {
        home_.setMember(core::kGenericMemberCode, core::kGenericMemberName);
        return;
    }
    home_.setMember(d_.member.MemberCode, d_.member.MemberName);
    home_.setGameButtonCaption(QStringLiteral("Fa選択"));
    handBack();
}

void MemberWindow::Cancel() {
    d_.pass.PassOk = 0;
    resetToGenericMember();
    handBack();
}

void MemberWindow::resetToGenericMember() {
    d_.member.MemberCode = core::kGenericMemberCode;
    d_.member.MemberName = core::kGenericMemberName;
    home_.setMember(core::kGenericMemberCode, core::kGenericMemberName);
    Text3->setText(core::kGenericMemberCode);
    Text1->setText(core::kGenericMemberName);
}

void MemberWindow::handBack() {
    home_.showHomeFocusMemberButton();
    hide();
}

} // namespace screens
