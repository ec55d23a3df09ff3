/*
 * Leaves the decision whether dropped data is welcome to DropJob.
 */
#include "window/SaveDrop.h"

#include "actions/DropJob.h"

namespace grevmir {

bool SaveDrop::takes(const QMimeData *data)
{
    return DropJob::takes(data);
}

} // namespace grevmir
