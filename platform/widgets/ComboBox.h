#pragma once

#include "platform/widgets/ByteStringListModel.h"
#include "platform/core/Events.h"

#include <QComboBox>

namespace platform {

// A drop-down list with an editable text field. The items are single-byte strings in a model
// of their own; the text field is separate from them: loading, adding and deleting items
// leave it alone, cursor and selection included. OnClick runs when the selection changes
// through the list or the arrow keys, never for typed text, not even text that matches an
// item. Escape in the open list closes only the list.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TComboBox(QWidget *parent = nullptr);

    TByteStringListModel &Items() { return items_; }
    const TByteStringListModel &Items() const { return items_; }
    void SetItems(TLineList items);
    void AppendItem(const QByteArray &item);
    void DeleteItem(qsizetype index);
    void ClearItems();

    // -1 when nothing is selected.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index);

    QString Text() const;
    void SetText(const QString &text);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Runs a change of the items and puts the text field back as it was.
    template <typename Change>
    void KeepingText(Change change);

    TByteStringListModel items_;
};

} // namespace platform
