#include "platform/widgets/ComboBox.h"

#include "platform/widgets/FocusChange.h"
#include "platform/widgets/UniformListView.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace platform {

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    // The text field holds what the user types; no completion from the items.
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setFocusPolicy(Qt::StrongFocus);
    setView(new TUniformListView(this));
    setModel(&items_);
    setCurrentIndex(-1);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this] { Fire(OnClick, this); });
}

template <typename Change>
void TComboBox::KeepingText(Change change)
{
    const QString text = Text();
    const QSignalBlocker blocker(this);
    change();
    SetText(text);
}

void TComboBox::SetItems(TLineList items)
{
    KeepingText([&] {
        items_.SetItems(std::move(items));
        setCurrentIndex(-1);
    });
}

void TComboBox::AppendItem(const QByteArray &item)
{
    const int selected = currentIndex();
    KeepingText([&] {
        items_.Append(item);
        setCurrentIndex(selected);
    });
}

void TComboBox::DeleteItem(qsizetype index)
{
    KeepingText([&] {
        items_.Delete(index);
        setCurrentIndex(-1);
    });
}

void TComboBox::ClearItems()
{
    KeepingText([&] {
        items_.Clear();
        setCurrentIndex(-1);
    });
}

void TComboBox::SetItemIndex(int index) { setCurrentIndex(index); }

QString TComboBox::Text() const { return lineEdit()->text(); }

void TComboBox::SetText(const QString &text) { lineEdit()->setText(text); }

bool TComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick)
        Fire(OnDblClick, this);
    return QComboBox::eventFilter(watched, event);
}

// The key events see every key first (the text field gets its keys through the combo box,
// which holds the focus); a handler may swallow the key (key or character set to 0) or
// change the typed character.
void TComboBox::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    Fire(OnKeyDown, this, key, event->modifiers());
    if (key == 0)
        return;
    const QString text = event->text();
    if (text.size() == 1 && text[0].isPrint() && OnKeyPress) {
        QChar c = text[0];
        OnKeyPress(this, c);
        if (c.isNull())
            return;
        if (c != text[0]) {
            QKeyEvent replacement(QEvent::KeyPress, event->key(), event->modifiers(), QString(c), event->isAutoRepeat());
            QComboBox::keyPressEvent(&replacement);
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

void TComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    FireFocusChange(OnEnter, this, event);
}

void TComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    FireFocusChange(OnExit, this, event);
}

} // namespace platform
