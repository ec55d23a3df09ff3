// A window from which a file is dragged, as out of a mail program or a file manager: a press of
// the mouse on it starts a drag that carries the file's URL. When the drag ends it appends the
// action it ended with to a file ("copy" when the drop took it, "none" when no window did), and
// stays for the next drag.
//
// usage: grevmir_drag_source FILE OUTPUT

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

namespace {

class DragSource : public QWidget
{
public:
    DragSource(const QString &file, const QString &output) : m_file(file), m_output(output)
    {
        setWindowTitle(QStringLiteral("Quelle"));
        resize(300, 300);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(m_file)});
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        QFile output(m_output);
        if (output.open(QIODevice::Append))
            output.write(action == Qt::CopyAction ? "copy\n" : "none\n");
    }

private:
    QString m_file;
    QString m_output;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    DragSource source(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    source.show();
    return app.exec();
}
