#include "DeleteAction.h"

#include "FileListAccess.h"

void DeleteAction::run(QWidget *, FileListAccess &) {}
