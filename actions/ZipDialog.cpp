#include "ZipDialog.h"

ZipDialog::ZipDialog(FileListAccess &files, const QString &programFolder, QWidget *parent)
    : QDialog(parent), m_files(files), m_programFolder(programFolder)
{
}

void ZipDialog::openFor(const QString &, const QString &) {}
