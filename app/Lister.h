#pragma once

#include "platform/core/Color.h"
#include "platform/widgets/ErrorBox.h"
#include "platform/core/Events.h"
#include "platform/core/Random.h"
#include "platform/widgets/ScrollBar.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QCheckBox;
class QColorDialog;
class QMenu;
class QPushButton;
class TColourExchange;
class TListKeeper;

namespace controls {
class TAdjustor;
class TColorButton;
class TGradLabel;
class TjvShape;
class TktMultiBevel;
} // namespace controls

namespace platform {
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TRadioButton;
class TFont;
class TScrollingCredits;
class TShape;
class TSpeedButton;
class TTimer;
class TWaveList;
} // namespace platform

// The colour workbench: one fixed window whose handlers carry the whole behaviour. The
// handlers change controls only through their properties.
class TLister : public QWidget {
    Q_OBJECT
public:
    explicit TLister(QWidget *parent = nullptr);
    ~TLister() override;

    // Controls, in the order of the layout (which is also the stacking order of the
    // non-windowed ones).
    platform::TShape *bottom = nullptr;
    controls::TjvShape *shaper = nullptr;
    platform::TImage *Image1 = nullptr;
    controls::TktMultiBevel *recbevel = nullptr;
    controls::TktMultiBevel *katie = nullptr;
    platform::TShape *show = nullptr;
    platform::TLabel *Label4 = nullptr;
    platform::TLabel *Label5 = nullptr;
    platform::TLabel *Label6 = nullptr;
    platform::TLabel *Label7 = nullptr;
    platform::TSpeedButton *Deleter = nullptr;
    platform::TSpeedButton *Helplott = nullptr;
    platform::TShape *Shape1 = nullptr;
    platform::TLabel *shower = nullptr;
    platform::TSpeedButton *engine = nullptr;
    platform::TSpeedButton *Closeme = nullptr;
    platform::TLabel *randshow = nullptr;
    controls::TGradLabel *huevane = nullptr;
    platform::TScrollingCredits *helper = nullptr;
    platform::TScrollBar *First = nullptr;
    platform::TScrollBar *Second = nullptr;
    platform::TScrollBar *Third = nullptr;
    platform::TEdit *Edit1 = nullptr;
    platform::TEdit *Edit3 = nullptr;
    platform::TEdit *Edit2 = nullptr;
    QPushButton *Button3 = nullptr;
    controls::TColorButton *addrgb = nullptr;
    controls::TColorButton *Textcol = nullptr;
    controls::TColorButton *toggler = nullptr;
    platform::TComboBox *showme = nullptr;
    QCheckBox *check = nullptr;
    controls::TAdjustor *udder = nullptr;
    platform::TRadioButton *F1 = nullptr;
    platform::TRadioButton *F2 = nullptr;
    platform::TRadioButton *graf = nullptr;
    QCheckBox *Sound = nullptr;
    platform::TComboBox *listcols = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QColorDialog *ColorDialog1 = nullptr;
    platform::TTimer *Timer1 = nullptr;
    platform::TWaveList *mywave = nullptr;

    // The window's own colour (its face).
    platform::TColor Color() const { return color_; }
    void SetColor(platform::TColor value);

    // ---- start-up and shut-down
    void FormCreate(QObject *sender);
    void FormDestroy(QObject *sender);
    void FormResize(QObject *sender);
    void ClosemeClick(QObject *sender);
    void Button3Click(QObject *sender);
    void Close1Click(QObject *sender);

    // ---- colour channels
    void FirstChange(QObject *sender);
    void FirstScroll(QObject *sender, platform::TScrollCode code, int &position);
    void FirstExit(QObject *sender);
    void Edit1Change(QObject *sender);
    void Edit2Change(QObject *sender);
    void Edit3Change(QObject *sender);
    void Edit1Exit(QObject *sender);
    void Edit2Exit(QObject *sender);
    void Edit3Exit(QObject *sender);
    void PadChannelBoxes();

    // ---- stored colours and labels
    void addrgbClick(QObject *sender);
    void showmeClick(QObject *sender);
    void showmeKeyDown(QObject *sender, int &key, platform::TShiftState shift);
    void DeleterClick(QObject *sender);
    void listcolsClick(QObject *sender);
    void listcolsDblClick(QObject *sender);
    void listcolsKeyDown(QObject *sender, int &key, platform::TShiftState shift);
    void listcolsKeyPress(QObject *sender, QChar &key);
    // Makes a colour from outside (clipboard, a drop, a pick) the mixed colour. With "F&orm" or
    // "&Rectangle" checked it shows as a recall does; with neither only the bars move to it, and
    // the answer is false: nothing of the window previews it.
    bool TakeColour(platform::TColor colour);
    // RGB of the three bar positions.
    platform::TColor MixedColour() const;

    // ---- preview targets
    void F1Click(QObject *sender);
    void F2Click(QObject *sender);
    void grafClick(QObject *sender);
    void togglerClick(QObject *sender);

    // ---- random colour engine
    void engineClick(QObject *sender);
    void Timer1Timer(QObject *sender);
    void udderAdjust(QObject *sender, int position);

    // ---- appearance commands
    void TextcolClick(QObject *sender);
    void FormColour1Click(QObject *sender);
    void TitleTextColour1Click(QObject *sender);
    void TopPanelColour1Click(QObject *sender);
    void ButtonTextColour1Click(QObject *sender);
    void ButtonColour1Click(QObject *sender);
    void ChangeBottomText1Click(QObject *sender);
    void Bottom1Click(QObject *sender);
    void PanelBorders1Click(QObject *sender);
    void RectangleColour1Click(QObject *sender);
    void BevelColour1Click(QObject *sender);
    void RectBevel1Click(QObject *sender);
    // The colour that the shared dialog opens on: the last one confirmed.
    platform::TColor DialogColor() const { return dialogColor_; }

    // ---- help, sounds and keys
    void FormKeyDown(QObject *sender, int &key, platform::TShiftState shift);
    void HelplottClick(QObject *sender);
    void Help1Click(QObject *sender);
    void PlaySoundCue(int index);
    void ToggleHelp();

    platform::TRandom &Random() { return random_; }
    TColourExchange &Exchange() { return *exchange_; }
    // The stored lists: every change of them goes through here, to reach the journal.
    TListKeeper &Lists() { return *lists_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    platform::TShape *MakePanel(int left, int top, int width, int height);
    platform::TLabel *MakeLabel(const QString &caption, QRect place, const platform::TFont &font);
    platform::TSpeedButton *MakeSpeedButton(const QString &caption, QRect place, const QString &hint);
    platform::TScrollBar *MakeChannelBar(int top);
    platform::TEdit *MakeChannelBox(int top);
    controls::TColorButton *MakeColorButton(const QString &caption, QRect place, const QString &hint);
    platform::TComboBox *MakeList(QRect place, const QString &text, const QString &hint);
    platform::TRadioButton *MakeRadioButton(const QString &caption, QRect place, const QString &hint);

    // Binds a handler to an event through the error box wrapper. Once the window is being
    // destroyed its handlers no longer run: the controls' last events find nothing to do.
    template <typename... Args>
    auto Handler(void (TLister::*method)(Args...))
    {
        return platform::Guarded([this, method](Args... args) {
            if (handlersEnabled_)
                (this->*method)(std::forward<Args>(args)...);
        });
    }

    void BuildLayout();
    void BuildPopupMenu();
    bool ExecuteColorDialog();
    template <typename Apply>
    void RunColourCommand(Apply apply);
    void BindEvents();
    // The colour exchange, told what of the window it may use.
    void StartExchange();
    void ReadStoredEntry();
    void ShowRecalledColour();
    void SetBarFromBox(platform::TEdit *box, platform::TScrollBar *bar);
    void WriteBoxesFromBars();
    void SetRadioButtonColours(platform::TColor colour);
    QString IntervalCaption() const;
    // Runs the open-picture dialog; the chosen file, or nothing when cancelled.
    QString ChoosePictureFile();

    // Private fields of the window.
    std::int32_t engineClicks = 0;
    std::int32_t recallRed = 0;
    std::int32_t recallGreen = 0;
    std::int32_t recallBlue = 0;
    QString recallRedText;
    QString recallGreenText;
    QString recallBlueText;
    QString exeFolder;

    platform::TColor color_ = platform::clSilver;
    platform::TColor dialogColor_ = platform::clBlack;
    platform::TRandom random_;
    TColourExchange *exchange_ = nullptr;
    bool destroyed_ = false;
    bool handlersEnabled_ = true;
    bool centred_ = false;
    // The two lists' files and the journal of their changes.
    std::unique_ptr<TListKeeper> lists_;
};
