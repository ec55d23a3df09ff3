#pragma once

#include <QByteArray>

#include <memory>

class QTemporaryDir;

namespace grevmir {

// Leaves PATH naming one empty folder while it lives, so that no tool that reaches a mail
// program is found there.
class NoMailOnPath
{
public:
    NoMailOnPath();
    ~NoMailOnPath();
    NoMailOnPath(const NoMailOnPath &) = delete;
    NoMailOnPath &operator=(const NoMailOnPath &) = delete;

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    QByteArray m_path;
};

} // namespace grevmir
