#pragma once

#include <QString>

#include <system_error>

// The platform's description of an error, as the failure box shows it.
class SystemText
{
public:
    static QString of(std::errc error);
};
