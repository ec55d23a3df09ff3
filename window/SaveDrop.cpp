#include "SaveDrop.h"

#include "DropJob.h"

bool SaveDrop::takes(const QMimeData *data)
{
    return DropJob::takes(data);
}
