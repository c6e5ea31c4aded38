#include "platform/widgets/HintPause.h"

#include <QApplication>
#include <QProxyStyle>

namespace platform {

namespace {

int hintPause = 500;

// The toolkit has no setting for the tool-tip delay other than this style hint.
class THintPauseStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return hintPause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void SetHintPause(int milliseconds)
{
    hintPause = milliseconds;
    if (!dynamic_cast<THintPauseStyle *>(QApplication::style()))
        QApplication::setStyle(new THintPauseStyle(QApplication::style()->name()));
}

int HintPause() { return hintPause; }

} // namespace platform
