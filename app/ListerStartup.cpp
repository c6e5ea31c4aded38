// Start-up, shut-down, the close commands and the window's own settings.
#include "app/Lister.h"
#include "app/ListFileNames.h"

#include "app/ListKeeper.h"

#include "controls/ColorButton.h"
#include "controls/jvShape.h"
#include "controls/ktMBevel.h"
#include "platform/credits/ScrollingCredits.h"

#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Edit.h"
#include "platform/widgets/SpeedButton.h"
#include "platform/system/Timer.h"
#include "platform/widgets/HintPause.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RadioButton.h"
#include "platform/widgets/Shape.h"
#include "platform/system/ListFolder.h"
#include "platform/system/SystemInfo.h"
#include "platform/widgets/WidgetColors.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

using namespace controls;
using namespace platform;

TLister::TLister(QWidget *parent) : QWidget(parent)
{
    // The picture and the sound cues stored with the window.
    Q_INIT_RESOURCE(assets);
    setObjectName(QStringLiteral("Lister"));
    setWindowTitle(QStringLiteral("Tintora"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(721, 601);
    TFont font;
    font.SetName(QStringLiteral("Arial"));
    font.SetHeight(-17);
    font.SetStyle(fsBold);
    font.SetColor(clBlack);
    setFont(font.ToQFont());
    SetColor(clSilver);

    SetMainWindow(this);
    BuildLayout();
    lists_ = std::make_unique<TListKeeper>(*showme, *listcols);
    BuildPopupMenu();
    BindEvents();
    StartExchange();
    // Key preview: the window sees every key before the focused control.
    qApp->installEventFilter(this);
    RunGuarded([this] { FormCreate(this); });
}

TLister::~TLister()
{
    qApp->removeEventFilter(this);
    if (!destroyed_) {
        destroyed_ = true;
        RunGuarded([this] { FormDestroy(this); });
    }
    // The controls go while the window still is one; their focus and change events on the
    // way out reach no handler.
    handlersEnabled_ = false;
    qDeleteAll(findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly));
}

void TLister::BindEvents()
{
    First->OnChange = Second->OnChange = Third->OnChange = Handler(&TLister::FirstChange);
    First->OnScroll = Second->OnScroll = Third->OnScroll = Handler(&TLister::FirstScroll);
    First->OnExit = Handler(&TLister::FirstExit);
    Edit1->OnChange = Handler(&TLister::Edit1Change);
    Edit2->OnChange = Handler(&TLister::Edit2Change);
    Edit3->OnChange = Handler(&TLister::Edit3Change);
    Edit1->OnExit = Handler(&TLister::Edit1Exit);
    Edit2->OnExit = Handler(&TLister::Edit2Exit);
    Edit3->OnExit = Handler(&TLister::Edit3Exit);
    Closeme->OnClick = Handler(&TLister::ClosemeClick);
    addrgb->OnClick = Handler(&TLister::addrgbClick);
    toggler->OnClick = Handler(&TLister::togglerClick);
    Textcol->OnClick = Handler(&TLister::TextcolClick);
    connect(Button3, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button3Click(Button3); }); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, Button3, &QPushButton::click);
    showme->OnClick = Handler(&TLister::showmeClick);
    showme->OnKeyDown = Handler(&TLister::showmeKeyDown);
    Deleter->OnClick = Handler(&TLister::DeleterClick);
    listcols->OnClick = Handler(&TLister::listcolsClick);
    listcols->OnDblClick = Handler(&TLister::listcolsDblClick);
    listcols->OnKeyDown = Handler(&TLister::listcolsKeyDown);
    listcols->OnKeyPress = Handler(&TLister::listcolsKeyPress);
    F1->OnClick = Handler(&TLister::F1Click);
    F2->OnClick = Handler(&TLister::F2Click);
    graf->OnClick = Handler(&TLister::grafClick);
    engine->OnClick = Handler(&TLister::engineClick);
    Timer1->OnTimer = Handler(&TLister::Timer1Timer);
    Helplott->OnClick = Handler(&TLister::HelplottClick);
    Shape1->OnMouseMove = [](QObject *, TShiftState, int, int) {};
}

// Only the face: the scroll bars and boxes keep the toolkit's colours, as they would on a
// face of any colour.
void TLister::SetColor(TColor value)
{
    color_ = value;
    QPalette face = palette();
    face.setColor(QPalette::Window, ToQColor(value));
    setPalette(face);
    setAutoFillBackground(true);
}

void TLister::FormCreate(QObject *)
{
    engineClicks = 0;
    shaper->BringToFront();
    randshow->BringToFront();
    random_.SetSeed(MillisecondsOfDayUtc());
    SetBackgroundColor(*F1, clDefaultFace);
    for (TColorButton *button : {Textcol, toggler, addrgb})
        button->SetColor(clDefaultFace);
    SetBackgroundColor(*showme, clDefaultFace);
    SetBackgroundColor(*listcols, clDefaultFace);
    SetColor(clDefaultFace);
    katie->SetColor(clDefaultFace);
    shaper->Brush().SetColor(clDefaultFace);
    shaper->SetGradientColor(clDefaultFace);
    show->Brush().SetColor(clDefaultFace);
    bottom->Brush().SetColor(clDefaultFace);
    SetBackgroundColor(*F1, clDefaultFace);
    SetBackgroundColor(*F2, clDefaultFace);
    SetBackgroundColor(*graf, clDefaultFace);
    helper->SetBackgroundColor(clDefaultFace);
    SetHintPause(10);

    exeFolder = PrepareListFolder(listFileNames);
    QDir::setCurrent(exeFolder);
    lists_->Open(exeFolder);
    lists_->Load(TListKeeper::StoredColours);
    lists_->Load(TListKeeper::Labels);
    Shape1->Pen().SetColor(Color());
    setWindowTitle(IntervalCaption());
}

void TLister::FormDestroy(QObject *)
{
    // The folder chosen at start: the lists are saved where they were read, even if a list
    // file has appeared elsewhere meanwhile.
    QDir::setCurrent(exeFolder);
    // Each list is saved on its own: a colours file the disk refused reports its error and
    // leaves the labels to be saved all the same. The journal goes only once both are saved.
    RunGuarded([this] { lists_->Save(TListKeeper::StoredColours); });
    RunGuarded([this] { lists_->Save(TListKeeper::Labels); });
    lists_->Close();
}

void TLister::FormResize(QObject *) { randshow->move(339, randshow->y()); }

void TLister::ClosemeClick(QObject *) { close(); }
void TLister::Button3Click(QObject *) { close(); }
void TLister::Close1Click(QObject *) { close(); }

void TLister::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    RunGuarded([this] { FormResize(this); });
}

void TLister::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        RunGuarded([this] { FormResize(this); });
}

void TLister::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    First->setFocus();
    RunGuarded([this] { FormResize(this); });
}

bool TLister::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && isActiveWindow()) {
        // The toolkit hands an unused key on to the parents; only the first delivery counts.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (watched == target && (target == this || isAncestorOf(target))) {
            auto *keyEvent = static_cast<QKeyEvent *>(event);
            int key = keyEvent->key();
            RunGuarded([&] { FormKeyDown(this, key, keyEvent->modifiers()); });
        }
    }
    return QWidget::eventFilter(watched, event);
}
