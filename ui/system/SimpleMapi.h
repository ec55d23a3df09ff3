#pragma once

// Windows only: the Unicode forms of Simple MAPI that Windows 8 and later give, which mingw's
// <mapi.h> lacks (it has the ANSI ones and the result codes).

#include <windows.h>

#include <mapi.h>

namespace grevmir {

struct MapiFileDescW
{
    ULONG ulReserved;
    ULONG flFlags;
    // Where in the body the attachment stands; -1 for none.
    ULONG nPosition;
    PWSTR lpszPathName;
    PWSTR lpszFileName;
    PVOID lpFileType;
};

struct MapiRecipDescW
{
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    PVOID lpEntryID;
};

struct MapiMessageW
{
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    FLAGS flFlags;
    MapiRecipDescW *lpOriginator;
    ULONG nRecipCount;
    MapiRecipDescW *lpRecips;
    ULONG nFileCount;
    MapiFileDescW *lpFiles;
};

using MapiSendMailW = ULONG(WINAPI *)(LHANDLE session, ULONG_PTR uiParam, MapiMessageW *message,
                                      FLAGS flags, ULONG reserved);

} // namespace grevmir
