#pragma once

#include <string>

namespace grevmir {

// The one window that a player runs in one desktop session, as other starts of the program find
// it.
namespace DesktopSession {

// Where the running window listens for files handed to a later start, in UTF-8: on Linux a
// socket's path in the player's own runtime folder, one per display; on Windows a pipe's name
// for this user in this session. Empty where the system offers no place that only this player
// can reach: each start then has a window of its own.
std::string instanceName();

// Lets the running window come to the front when this start hands it files: Windows gives the
// foreground only to a program that the one in front allows.
void allowOtherWindowToFront();

} // namespace DesktopSession

} // namespace grevmir
