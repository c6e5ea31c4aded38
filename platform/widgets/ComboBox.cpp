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
    view()->installEventFilter(this);
    // The toolkit picks the item that matches the typed text when editing finishes (Return
    // or the focus leaving); typed text is never a pick here.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
    connect(this, &QComboBox::activated, this, [this] { Fire(OnClick, this); });
}

template <typename Change>
void TComboBox::KeepingText(Change change)
{
    QLineEdit *field = lineEdit();
    const QString text = field->text();
    const int cursor = field->cursorPosition();
    const int selectionStart = field->selectionStart();
    const int selectionLength = field->selectionLength();
    const QSignalBlocker blocker(this);
    change();
    if (field->text() == text)
        return;
    // The cursor and the selection stay too: a key that deletes an item still has its own
    // effect in the field afterwards.
    field->setText(text);
    if (selectionLength == 0)
        field->setCursorPosition(cursor);
    else if (cursor == selectionStart)
        field->setSelection(selectionStart + selectionLength, -selectionLength);
    else
        field->setSelection(selectionStart, selectionLength);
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
    // Escape in the open list closes the list only. The toolkit closes it while the key is
    // offered to the shortcuts but leaves the offer open, so the window's cancel shortcut
    // took the same key; accepting the offer keeps the key with the list.
    if (watched == view() && event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel))
        event->accept();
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
