// A window from which files are dragged, as out of a mail program or a file manager: a press of
// the mouse on it starts a drag that carries the files' URLs. When the drag ends it appends the
// action it ended with to a file ("copy" when the drop took it, "none" when no window did), and
// stays for the next drag.
//
// usage: grevmir_drag_source FILE... OUTPUT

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
    DragSource(const QList<QUrl> &files, const QString &output) : m_files(files), m_output(output)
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
        data->setUrls(m_files);
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        QFile output(m_output);
        if (output.open(QIODevice::Append))
            output.write(action == Qt::CopyAction ? "copy\n" : "none\n");
    }

private:
    QList<QUrl> m_files;
    QString m_output;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QList<QUrl> files;
    for (int i = 1; i < argc - 1; ++i)
        files.append(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i])));
    DragSource source(files, QString::fromLocal8Bit(argv[argc - 1]));
    source.show();
    return app.exec();
}
