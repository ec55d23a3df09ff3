#include "MainWindow.h"
#include "MapsFile.h"
#include "SaveFile.h"

#include "Art.h"
#include "DeleteAction.h"
#include "DriveList.h"
#include "FailureBox.h"
#include "FileList.h"
#include "FolderList.h"
#include "FolderWatch.h"
#include "Look.h"
#include "MapTable.h"
#include "NativePath.h"
#include "RenameDialog.h"
#include "SaveRecord.h"
#include "SaveSummary.h"
#include "Text.h"
#include "ZipDialog.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <filesystem>
#include <map>
#include <tuple>

namespace {

const char *const WindowTitle = "Grevmir PBM Tool";
const char *const SaveExtension = ".sav";

const qreal TextPointSize = 14.25;
const qreal ListPointSize = 12.0;
const qreal ButtonPointSize = 12.0;
const qreal VersionPointSize = 9.0;

// Positions and sizes are laid out in twips, 15 to a logical pixel.
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QString shown(const grevmir::Text &text)
{
    return QString::fromStdU32String(grevmir::shownText(text));
}

} // namespace

MainWindow::MainWindow(const QString &programFolder, QWidget *parent)
    : QWidget(parent), m_programFolder(programFolder)
{
    setUpWindow();
    createTitle();
    createFileLists();
    createSummary();
    createButtons();
    createVersionLabel();
    arrangeTabOrder();
    connectHandlers();

    // Before the stored folder is restored the lists show where the program was started; one
    // that cannot be read (removed meanwhile) leaves its volume's root.
    const QString start = QDir::currentPath();
    m_drive1->showVolumeOf(start);
    if (m_dir1->open(start))
        m_dir1->open(m_drive1->volumeRoot().isEmpty() ? QDir::rootPath() : m_drive1->volumeRoot());
    m_file1->setFocus();
}

MainWindow::~MainWindow() = default;

QString MainWindow::fileListFolder() const
{
    return m_file1->folder();
}

QString MainWindow::selectedFileName() const
{
    return m_file1->selectedFileName();
}

std::filesystem::path MainWindow::selectedFile() const
{
    return m_file1->selectedFile();
}

QString MainWindow::descriptionText() const
{
    return m_txtSpiel->text();
}

void MainWindow::refreshFileList()
{
    m_file1->refresh();
}

void MainWindow::clearSummary()
{
    m_shownSave = {};
    m_txtSpiel->clear();
    m_txtKarte->clear();
    m_txtRunde->clear();
    m_txtLast->clear();
    m_lstSpieler->clear();
}

QString MainWindow::folderListFolder() const
{
    return m_dir1->folder();
}

bool MainWindow::openFolder(const QString &path)
{
    return !path.isEmpty() && !m_dir1->open(path);
}

void MainWindow::setVersionText(const QString &text)
{
    m_lblVersion->setText(text);
    m_lblVersion->setFont(Look::fittedFont(text, m_lblVersion->size(), VersionPointSize));
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // cmdEnde is the window's cancel button: Escape that no control takes leaves. A key event
    // never passes from a dialog to its parent window, so Escape there stays the dialog's own.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit leaveRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), m_background);
}

void MainWindow::setUpWindow()
{
    setObjectName(QStringLiteral("frmGrvSavAnz"));
    setWindowTitle(QString::fromLatin1(WindowTitle));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // setGeometry places the client area, not the frame.
    const QRect client = twips(60, 345, 9585, 7200);
    setGeometry(client);
    setFixedSize(client.size());
    // The program gives every window its icon; a window made without that still has one, read
    // once per run.
    if (QGuiApplication::windowIcon().isNull()) {
        static const QIcon own = Art::icon();
        setWindowIcon(own);
    }
    // Qt picks background@2x.png by itself on a high-DPI screen; QPixmap keeps what it decoded
    // in its cache for the next window.
    m_background = QPixmap(Art::backgroundPath());
}

void MainWindow::createTitle()
{
    m_label1 =
        Look::createLabel(this, QStringLiteral("Label1"), QStringLiteral("Grevmir Spielstände"),
                          twips(2760, 120, 4215, 375), TextPointSize);
    m_label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_label1->setFont(
        Look::fittedFont(m_label1->text(), m_label1->size(), TextPointSize, /*bold=*/true));
}

void MainWindow::createFileLists()
{
    m_lblDatei = Look::createLabel(this, QStringLiteral("lblDatei"), QStringLiteral("&Datei:"),
                                   twips(720, 840, 495, 375), TextPointSize);

    m_file1 = new FileList(QString::fromLatin1(SaveExtension), this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setGeometry(twips(1320, 840, 2055, 2610));
    m_file1->setFont(Look::fittedFont(QString(), m_file1->size(), ListPointSize));
    Look::styleField(m_file1);
    m_file1->setAccessibleName(Look::shownCaption(m_lblDatei->text()));
    m_lblDatei->setBuddy(m_file1);

    m_dir1 = new FolderList(this);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    // Dir1 reads each folder for File1 too; the other files need not be kept.
    m_dir1->keepFilesEndingIn(QString::fromLatin1(SaveExtension));
    m_dir1->setGeometry(twips(1320, 3600, 2055, 2025));
    Look::styleField(m_dir1);
    m_dir1->setAccessibleName(QStringLiteral("Ordner"));

    m_drive1 = new DriveList(this);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    m_drive1->setGeometry(twips(1320, 5760, 2055, 375));
    Look::styleField(m_drive1);
    m_drive1->setAccessibleName(QStringLiteral("Laufwerk"));
}

void MainWindow::createSummary()
{
    m_label2 = Look::createLabel(this, QStringLiteral("Label2"), QStringLiteral("Beschreibung:"),
                                 twips(3960, 840, 1455, 375), TextPointSize);
    m_txtSpiel = Look::createField(this, QStringLiteral("txtSpiel"), m_label2, true,
                                   twips(5640, 840, 3015, 435), TextPointSize);

    m_label7 = Look::createLabel(this, QStringLiteral("Label7"), QStringLiteral("Karte:"),
                                 twips(3960, 1440, 1455, 375), TextPointSize);
    m_txtKarte = Look::createField(this, QStringLiteral("txtKarte"), m_label7, true,
                                   twips(5640, 1440, 3015, 435), TextPointSize);

    m_label3 = Look::createLabel(this, QStringLiteral("Label3"), QStringLiteral("Mitspieler:"),
                                 twips(3960, 2040, 1455, 375), TextPointSize);
    m_lstSpieler = new QListWidget(this);
    m_lstSpieler->setObjectName(QStringLiteral("lstSpieler"));
    m_lstSpieler->setGeometry(twips(5640, 2040, 3015, 1320));
    m_lstSpieler->setUniformItemSizes(true);
    Look::styleField(m_lstSpieler);
    m_lstSpieler->setAccessibleName(Look::shownCaption(m_label3->text()));
    m_label3->setBuddy(m_lstSpieler);
    fitPlayerListFont();

    m_label5 = Look::createLabel(this, QStringLiteral("Label5"), QStringLiteral("Zuletzt gezogen:"),
                                 twips(3960, 3600, 1575, 375), TextPointSize);
    m_txtLast = Look::createField(this, QStringLiteral("txtLast"), m_label5, true,
                                  twips(5640, 3600, 3015, 435), TextPointSize);

    m_label4 = Look::createLabel(this, QStringLiteral("Label4"), QStringLiteral("Runde:"),
                                 twips(3960, 4200, 1455, 375), TextPointSize);
    m_txtRunde = Look::createField(this, QStringLiteral("txtRunde"), m_label4, true,
                                   twips(5640, 4200, 495, 435), TextPointSize);

    Look::useSmallestFont({m_lblDatei, m_label2, m_label7, m_label3, m_label5, m_label4});
}

void MainWindow::createButtons()
{
    m_cmdZip = Look::createButton(this, QStringLiteral("cmdZip"), QStringLiteral("Datei &zippen"),
                                  twips(6480, 4320, 2175, 375), ButtonPointSize);
    m_cmdDelete = Look::createButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&löschen"),
                                     twips(6480, 4800, 2175, 375), ButtonPointSize);
    m_cmdRename =
        Look::createButton(this, QStringLiteral("cmdRename"), QStringLiteral("&umbenennen"),
                           twips(6480, 5280, 2175, 375), ButtonPointSize);
    m_cmdEnde = Look::createButton(this, QStringLiteral("cmdEnde"), QStringLiteral("be&enden"),
                                   twips(6480, 5760, 2175, 375), ButtonPointSize);
    Look::useSmallestFont({m_cmdZip, m_cmdDelete, m_cmdRename, m_cmdEnde});
}

void MainWindow::createVersionLabel()
{
    m_lblVersion = new QLabel(this);
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setGeometry(twips(6480, 6480, 2535, 255));
    m_lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Look::styleLabel(m_lblVersion, Look::versionText());
    m_lblVersion->setFont(Look::fittedFont(QString(), m_lblVersion->size(), VersionPointSize));
}

void MainWindow::arrangeTabOrder()
{
    const QList<QWidget *> order = {m_file1,     m_dir1,     m_lstSpieler, m_drive1,
                                    m_txtSpiel,  m_txtRunde, m_txtLast,    m_cmdDelete,
                                    m_cmdRename, m_cmdZip,   m_cmdEnde,    m_txtKarte};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

void MainWindow::connectHandlers()
{
    connect(m_drive1, &DriveList::volumeChanged, this, &MainWindow::onDrive1Change);
    connect(m_dir1, &FolderList::changed, this, &MainWindow::onDir1Change);
    connect(m_dir1, &FolderList::openFailed, this, &MainWindow::onDir1OpenFailed);
    m_watch = new FolderWatch(this);
    connect(m_watch, &FolderWatch::changed, this, &MainWindow::onFolderChanged);
    connect(m_file1, &FileList::fileClicked, this, &MainWindow::onFile1Click);
    connect(m_cmdZip, &QPushButton::clicked, this, &MainWindow::onZipClick);
    connect(m_cmdDelete, &QPushButton::clicked, this, &MainWindow::onDeleteClick);
    connect(m_cmdRename, &QPushButton::clicked, this, &MainWindow::onRenameClick);
    connect(m_cmdEnde, &QPushButton::clicked, this, &MainWindow::onEndeClick);
}

void MainWindow::fitPlayerListFont()
{
    // All four players must show without scrolling.
    const int rows = static_cast<int>(grevmir::SaveRecord::PlayerCount);
    const int room = m_lstSpieler->contentsRect().height();
    m_lstSpieler->addItem(QStringLiteral("1. Probe"));
    for (qreal size = TextPointSize; size > 4.0; size -= 0.25) {
        m_lstSpieler->setFont(Look::fittedFont(QString(), m_lstSpieler->size(), size));
        if (rows * m_lstSpieler->sizeHintForRow(0) <= room)
            break;
    }
    m_lstSpieler->clear();
}

void MainWindow::onDrive1Change()
{
    // A volume opens at the folder the program started in when that lies on it.
    const QString root = m_drive1->volumeRoot();
    const QString start = QDir::currentPath();
    const QString target = m_drive1->volumeRootOf(start) == root ? start : root;
    const std::error_code error = m_dir1->open(target);
    if (error) {
        FailureBox::show(this, error);
        m_drive1->showVolumeOf(m_dir1->folder());
    }
}

void MainWindow::onDir1Change()
{
    m_file1->showFolder(m_dir1->contents());
    watchShownFolder();
}

void MainWindow::onDir1OpenFailed(const std::error_code &error)
{
    FailureBox::show(this, error);
}

MainWindow::ShownSave MainWindow::stampOf(const std::filesystem::path &path)
{
    ShownSave stamp;
    stamp.path = path;
    stamp.file = grevmir::fileStamp(path);
    return stamp;
}

std::filesystem::path MainWindow::selectedSavePath() const
{
    return nativePath(m_file1->folder()) / m_file1->selectedFile();
}

void MainWindow::watchShownFolder()
{
    // The shown save is watched by name where its name spells it exactly; otherwise only its
    // folder is.
    QString shownFile;
    if (!m_shownSave.path.empty()) {
        const QString candidate = QDir(m_file1->folder()).filePath(m_file1->selectedFileName());
        if (nativePath(candidate) == m_shownSave.path)
            shownFile = candidate;
    }
    m_watch->watch(m_file1->folder(), shownFile);
}

void MainWindow::onFolderChanged()
{
    // Another program rewrote the save on show: its summary is read again, which watches it
    // anew.
    if (m_file1->refreshKeepingSelection() && selectedSavePath() == m_shownSave.path &&
        stampOf(m_shownSave.path) != m_shownSave)
        onFile1Click();
    else
        watchShownFolder();
}

void MainWindow::onFile1Click()
{
    clearSummary();
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    // Nothing is kept between selections: Maps.txt and the save may have changed since.
    const grevmir::MapTable table = grevmir::loadMapTable(nativePath(m_programFolder));
    const std::filesystem::path path = selectedSavePath();
    // Stamped before reading: a rewrite during the reading shows as a change afterwards.
    const ShownSave stamp = stampOf(path);
    const grevmir::SaveReadResult result = grevmir::readSaveRecord(path);
    if (result.status != grevmir::SaveReadStatus::Ok) {
        FailureBox::show(this, QString::fromStdU32String(
                                   grevmir::readFailureText(result, name.toStdU32String())));
        return;
    }
    const grevmir::SaveSummary summary = grevmir::buildSaveSummary(result.record, table);
    for (const auto &[field, text] :
         {std::pair{m_txtSpiel, &summary.descriptionText}, std::pair{m_txtKarte, &summary.mapText},
          std::pair{m_txtRunde, &summary.roundText},
          std::pair{m_txtLast, &summary.lastMoverText}}) {
        field->setText(shown(*text));
        // A long text shows from its start, not its end.
        field->setCursorPosition(0);
    }
    for (const grevmir::Text &line : summary.playerLines)
        m_lstSpieler->addItem(shown(line));
    m_shownSave = stamp;
    watchShownFolder();
}

void MainWindow::onZipClick()
{
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    if (!m_zipDialog) {
        m_zipDialog = new ZipDialog(*this, m_programFolder, this);
        connect(m_zipDialog, &ZipDialog::archiverFailed, this, &MainWindow::onArchiverFailed);
    }
    m_zipDialog->openFor(name, m_txtSpiel->text(), m_file1->selectedFile());
}

void MainWindow::onDeleteClick()
{
    // Without a selected save it does nothing.
    DeleteAction::run(this, *this);
}

void MainWindow::onRenameClick()
{
    const QString name = m_file1->selectedFileName();
    if (name.isEmpty())
        return;
    if (!m_renameDialog)
        m_renameDialog = new RenameDialog(*this, this);
    m_renameDialog->openFor(name, m_file1->selectedFile());
}

void MainWindow::onArchiverFailed(const QString &message)
{
    FailureBox::show(this, message);
}

void MainWindow::onEndeClick()
{
    emit leaveRequested();
}
