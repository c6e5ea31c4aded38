/*
 * Makes an editable Qt combo box that reports to handler fields and keeps its typed text while the
 * list changes. The list lives in items_, the model behind the drop-down view. Changes to the list
 * run inside KeepingText, which blocks this box's signals and then restores the text. Keys and
 * double clicks reach the handlers through an event filter on the line edit.
 */
#include "platform/ComboBox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

namespace platform {

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    // Must come before the lineEdit() calls below: the line edit does not exist until the box is
    // editable.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setFocusPolicy(Qt::StrongFocus);
    auto *view = new QListView(this);
    view->setUniformItemSizes(true);
    setView(view);
    setModel(&items_);
    setCurrentIndex(-1);
    lineEdit()->installEventFilter(this);
    // Qt emits activated for a user's choice, not for setCurrentIndex, so selecting in code does
    // not fire OnClick.
    connect(this, &QComboBox::activated, this, [this] { Fire(OnClick, this); });
}

template <typename Change>
void TComboBox::KeepingText(Change change)
{
    // Moving the current index rewrites the edit text, so it is saved before the change and put
    // back while signals are still blocked.
    const QString text = Text();
    const QSignalBlocker blocker(this);
    change();
    SetText(text);
}

void TComboBox::SetItems(QByteArrayList items)
{
    KeepingText([&] {
        items_.SetItems(std::move(items));
        setCurrentIndex(-1);
    });
}

void TComboBox::AppendItem(const QByteArray &item)
{
    // Qt may select the first row added to an empty list; restoring the old index, even -1, undoes
    // that.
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
    if (watched == lineEdit() && !resending_) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            Fire(OnDblClick, this);
        } else if (event->type() == QEvent::KeyPress) {
            return FilterKeyPress(static_cast<QKeyEvent *>(event));
        }
    }
    return QComboBox::eventFilter(watched, event);
}

// The key events see every key of the text field first; a handler may swallow the key
// (key or character set to 0) or change the typed character.
bool TComboBox::FilterKeyPress(QKeyEvent *event)
{
    int key = event->key();
    Fire(OnKeyDown, this, key, event->modifiers());
    if (key == 0)
        return true;
    const QString text = event->text();
    // Keys without one printable character, such as Backspace, skip OnKeyPress and go straight to
    // the line edit.
    if (text.size() != 1 || !text[0].isPrint() || !OnKeyPress)
        return false;
    QChar c = text[0];
    OnKeyPress(this, c);
    if (c.isNull())
        return true;
    if (c == text[0])
        return false;
    QKeyEvent replacement(QEvent::KeyPress, event->key(), event->modifiers(), QString(c), event->isAutoRepeat());
    // sendEvent passes through eventFilter again before it returns; the flag stops the handlers
    // from running twice for one key. If a handler turns "a" into "A", the line edit gets "A" and
    // the original event is swallowed.
    resending_ = true;
    QCoreApplication::sendEvent(lineEdit(), &replacement);
    resending_ = false;
    return true;
}

void TComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    Fire(OnEnter, this);
}

void TComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    Fire(OnExit, this);
}

} // namespace platform
