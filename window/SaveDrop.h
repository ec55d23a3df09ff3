#pragma once

class QMimeData;

namespace grevmir {

// Saves that a mail program or a file manager drops onto the main window; a DropJob brings them
// in.
class SaveDrop
{
public:
    // Whether data names a save or archive on this machine that a drop would bring in.
    static bool takes(const QMimeData *data);
};

} // namespace grevmir
