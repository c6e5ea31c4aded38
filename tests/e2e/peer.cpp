// Another program on the desktop for the end-to-end tests: a small window that shows a test
// pattern at one screen pixel a pixel, takes drops and prints what each one carried, and drags
// out a piece of plain text as a text editor would.
//
//   e2e_peer TEXT     prints "ready" once shown, then for each drop "drop", one line
//                     "FORMAT HEX-BYTES" for every format the drop offers (the colour type
//                     as its four 16-bit words), and "end"
//
// The pattern fills the top left 64 x 64 pixels: the pixel at (x, y) is red 4x, green 4y and
// blue 255 where x + y is even, 0 where it is odd. A press elsewhere starts the drag of TEXT.

#include <QApplication>
#include <QColor>
#include <QDrag>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

constexpr int patternSide = 64;

QImage Pattern()
{
    QImage image(patternSide, patternSide, QImage::Format_RGB32);
    for (int y = 0; y < patternSide; ++y)
        for (int x = 0; x < patternSide; ++x)
            image.setPixel(x, y, qRgb(4 * x, 4 * y, (x + y) % 2 == 0 ? 255 : 0));
    return image;
}

class TPeer : public QWidget {
public:
    explicit TPeer(QString text) : text_(std::move(text)), pattern_(Pattern())
    {
        setWindowTitle(QStringLiteral("Colour peer"));
        setFixedSize(200, 120);
        setAcceptDrops(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(90, 90, 90));
        painter.drawImage(0, 0, pattern_);
    }

    void showEvent(QShowEvent *) override { Say("ready\n"); }

    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton || QRect(0, 0, patternSide, patternSide).contains(event->position().toPoint()))
            return;
        auto *drag = new QDrag(this);
        auto *mime = new QMimeData;
        mime->setText(text_);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }

    void dragEnterEvent(QDragEnterEvent *event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent *event) override { event->acceptProposedAction(); }

    void dropEvent(QDropEvent *event) override
    {
        QByteArray report = "drop\n";
        const QMimeData &mime = *event->mimeData();
        for (const QString &format : mime.formats())
            report += format.toUtf8() + ' ' + (format == u"application/x-color" ? ColourWords(mime) : mime.data(format).toHex()) + '\n';
        Say(report + "end\n");
        event->acceptProposedAction();
    }

private:
    // The toolkit's X11 platform reads the colour type's four 16-bit words (red, green, blue,
    // alpha) into a colour and hands out only that; its Wayland platform hands out the words
    // themselves. Written back as the words, in hex.
    static QByteArray ColourWords(const QMimeData &mime)
    {
        QColor colour = qvariant_cast<QColor>(mime.colorData());
        const QByteArray bytes = mime.data(QStringLiteral("application/x-color"));
        if (!colour.isValid() && bytes.size() == 8) {
            quint16 words[4];
            std::memcpy(words, bytes.constData(), sizeof words);
            colour = QColor(QRgba64::fromRgba64(words[0], words[1], words[2], words[3]));
        }
        const QRgba64 c = colour.rgba64();
        return QByteArray::number(c.red(), 16).rightJustified(4, '0') + ' ' + QByteArray::number(c.green(), 16).rightJustified(4, '0')
               + ' ' + QByteArray::number(c.blue(), 16).rightJustified(4, '0') + ' '
               + QByteArray::number(c.alpha(), 16).rightJustified(4, '0');
    }

    static void Say(const QByteArray &text)
    {
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        std::fflush(stdout);
    }

    QString text_;
    QImage pattern_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    TPeer peer(argc > 1 ? QString::fromUtf8(argv[1]) : QString());
    peer.show();
    return application.exec();
}
