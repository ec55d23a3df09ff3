// A window that takes whatever files are dropped on it, as a mail program's message does, and
// writes what the drop carried to a file: the text/uri-list as it came, then a line with the
// action the drop was done with. It ends after the first drop.
//
// usage: grevmir_drop_target OUTPUT

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QWidget>

namespace {

class DropTarget : public QWidget
{
public:
    explicit DropTarget(const QString &output) : m_output(output)
    {
        setWindowTitle(QStringLiteral("Ablage"));
        setAcceptDrops(true);
        resize(300, 300);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }

    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }

    void dropEvent(QDropEvent *event) override
    {
        event->acceptProposedAction();
        QFile file(m_output + QStringLiteral(".new"));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(event->mimeData()->data(QStringLiteral("text/uri-list")));
            file.write(event->dropAction() == Qt::CopyAction ? "action copy\n" : "action other\n");
            file.close();
            // Whole or not at all, for the test that waits on it.
            QFile::rename(file.fileName(), m_output);
        }
        QApplication::quit();
    }

private:
    QString m_output;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    DropTarget target(QString::fromLocal8Bit(argv[1]));
    target.show();
    return app.exec();
}
