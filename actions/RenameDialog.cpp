#include "RenameDialog.h"

RenameDialog::RenameDialog(FileListAccess &files, QWidget *parent) : QDialog(parent), m_files(files)
{
}

void RenameDialog::openFor(const QString &) {}
