#include "ui/system/MailComposer.h"

#include "ui/system/MapiLibrary.h"
#include "ui/system/SimpleMapi.h"

#include <objbase.h>

#include <QMetaObject>

#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace grevmir {

namespace {

// Empty for the system's own mapi32.dll.
std::filesystem::path libraryForTests;

// A message as the worker thread hands it to Simple MAPI: its own copies, which outlive the
// composer where the player keeps the compose window open longer.
struct Call
{
    std::filesystem::path library;
    std::wstring subject;
    std::wstring body;
    std::wstring attachment;
    std::wstring attachmentName;
    std::wstring address;
    std::wstring recipient;
};

// How far a call came: a library loaded with MAPISendMailW in it, and what that answered.
struct Answer
{
    enum class Stage { NoLibrary, NoSendMail, Called };
    Stage stage = Stage::Called;
    ULONG result = SUCCESS_SUCCESS;
};

Answer send(Call &call)
{
    // Never the program's folder or the current one, where a mailed archive may have left a
    // mapi32.dll of its own.
    const HMODULE library =
        call.library.empty()
            ? LoadLibraryExW(L"mapi32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)
            : LoadLibraryExW(call.library.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!library)
        return {Answer::Stage::NoLibrary};
    const auto sendMail = reinterpret_cast<MapiSendMailW>(
        reinterpret_cast<void *>(GetProcAddress(library, "MAPISendMailW")));
    if (!sendMail) {
        FreeLibrary(library);
        return {Answer::Stage::NoSendMail};
    }
    // The compose window is the mail program's, shown from this thread: one that takes COM
    // wants a single-threaded apartment here.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

    MapiFileDescW file{};
    file.nPosition = static_cast<ULONG>(-1);
    file.lpszPathName = call.attachment.data();
    file.lpszFileName = call.attachmentName.data();
    MapiRecipDescW to{};
    to.ulRecipClass = MAPI_TO;
    to.lpszName = call.address.data();
    to.lpszAddress = call.recipient.data();
    MapiMessageW message{};
    message.lpszSubject = call.subject.data();
    message.lpszNoteText = call.body.data();
    if (!call.recipient.empty()) {
        message.nRecipCount = 1;
        message.lpRecips = &to;
    }
    message.nFileCount = 1;
    message.lpFiles = &file;
    // No parent window: one would be disabled while the compose window is open, and the player
    // may go on with the lists meanwhile.
    const ULONG result = sendMail(0, 0, &message, MAPI_DIALOG | MAPI_LOGON_UI, 0);

    if (SUCCEEDED(com))
        CoUninitialize();
    FreeLibrary(library);
    return {Answer::Stage::Called, result};
}

struct MapiError
{
    ULONG code;
    const char *name;
    const char *meaning;
};

const MapiError MapiErrors[] = {
    {MAPI_E_FAILURE, "MAPI_E_FAILURE",
     "Kein E-Mail-Programm ist als Standard eingerichtet, oder es meldete einen Fehler."},
    {MAPI_E_LOGIN_FAILURE, "MAPI_E_LOGIN_FAILURE",
     "Die Anmeldung beim E-Mail-Programm schlug fehl."},
    {MAPI_E_DISK_FULL, "MAPI_E_DISK_FULL", "Der Datenträger ist voll."},
    {MAPI_E_INSUFFICIENT_MEMORY, "MAPI_E_INSUFFICIENT_MEMORY", "Der Arbeitsspeicher reicht nicht."},
    {MAPI_E_ACCESS_DENIED, "MAPI_E_ACCESS_DENIED", "Der Zugriff wurde verweigert."},
    {MAPI_E_TOO_MANY_SESSIONS, "MAPI_E_TOO_MANY_SESSIONS", "Zu viele Sitzungen sind offen."},
    {MAPI_E_ATTACHMENT_NOT_FOUND, "MAPI_E_ATTACHMENT_NOT_FOUND",
     "Das E-Mail-Programm fand das Archiv nicht."},
    {MAPI_E_ATTACHMENT_OPEN_FAILURE, "MAPI_E_ATTACHMENT_OPEN_FAILURE",
     "Das E-Mail-Programm konnte das Archiv nicht öffnen."},
    {MAPI_E_UNKNOWN_RECIPIENT, "MAPI_E_UNKNOWN_RECIPIENT",
     "Das E-Mail-Programm kennt den Empfänger nicht."},
    {MAPI_E_BAD_RECIPTYPE, "MAPI_E_BAD_RECIPTYPE",
     "Das E-Mail-Programm nahm den Empfänger nicht an."},
    {MAPI_E_TEXT_TOO_LARGE, "MAPI_E_TEXT_TOO_LARGE", "Der Text der Nachricht ist zu lang."},
    {MAPI_E_AMBIGUOUS_RECIPIENT, "MAPI_E_AMBIGUOUS_RECIPIENT",
     "Der Empfänger ist nicht eindeutig."},
    {MAPI_E_INVALID_RECIPS, "MAPI_E_INVALID_RECIPS",
     "Das E-Mail-Programm nahm den Empfänger nicht an."},
    {MAPI_E_NOT_SUPPORTED, "MAPI_E_NOT_SUPPORTED",
     "Das Standard-E-Mail-Programm unterstützt Simple MAPI nicht."},
};

MailComposer::Result resultOf(const Answer &answer)
{
    using Kind = MailComposer::Result::Kind;
    switch (answer.stage) {
    case Answer::Stage::NoLibrary:
        return {Kind::Unreachable,
                QStringLiteral("Im Systemordner von Windows fehlt mapi32.dll, über die "
                               "E-Mail-Programme erreicht werden.")};
    case Answer::Stage::NoSendMail:
        return {Kind::Unreachable,
                QStringLiteral("mapi32.dll bietet MAPISendMailW nicht an (Simple MAPI ab "
                               "Windows 8).")};
    case Answer::Stage::Called:
        break;
    }
    if (answer.result == SUCCESS_SUCCESS)
        return {Kind::Handed, {}};
    if (answer.result == MAPI_USER_ABORT)
        return {Kind::Cancelled, {}};
    for (const MapiError &error : MapiErrors) {
        if (error.code == answer.result)
            return {Kind::Unreachable,
                    QStringLiteral("Simple MAPI meldete %1: %2")
                        .arg(QLatin1String(error.name), QString::fromUtf8(error.meaning))};
    }
    return {Kind::Unreachable,
            QStringLiteral("Simple MAPI meldete den Fehler %1.").arg(answer.result)};
}

} // namespace

void MapiLibrary::replaceForTests(const std::filesystem::path &library)
{
    libraryForTests = library;
}

// Whom a call's answer goes to: the composer while it lives, nobody after. The worker thread
// posts to it under the lock, which the composer's end takes too.
struct MailComposer::Work
{
    std::mutex mutex;
    MailComposer *composer = nullptr;
};

MailComposer::MailComposer(QObject *parent) : QObject(parent), m_work(std::make_shared<Work>()) {}

MailComposer::~MailComposer()
{
    // The worker thread holds the shared part: the compose window may stay open until the
    // program ends, which then ends the thread with the process and waits for nothing.
    std::lock_guard lock(m_work->mutex);
    m_work->composer = nullptr;
}

bool MailComposer::isPlainAddress(const QString &address)
{
    // Some Simple MAPI libraries, Wine's among them, turn the message into a mailto: URL, and
    // some take ";" or "," for a list: one address, one "@", nothing that a URL or a list reads.
    if (address.count(QLatin1Char('@')) != 1 || address.startsWith(QLatin1Char('@')) ||
        address.endsWith(QLatin1Char('@')) || address.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : address) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSpace() ||
            QStringLiteral("<>\"()[]\\,;:?&=%").contains(c))
            return false;
    }
    return true;
}

void MailComposer::start(const MailMessage &message)
{
    auto call = std::make_shared<Call>();
    call->library = libraryForTests;
    call->subject = message.subject.toStdWString();
    call->body = message.body.toStdWString();
    call->attachment = message.attachment.native();
    call->attachmentName = message.attachment.filename().native();
    if (message.address && isPlainAddress(*message.address)) {
        call->address = message.address->toStdWString();
        call->recipient = L"SMTP:" + call->address;
    }

    m_work->composer = this;
    try {
        std::thread([call, work = m_work] {
            const Answer answer = send(*call);
            std::lock_guard lock(work->mutex);
            if (MailComposer *const composer = work->composer) {
                const Result result = resultOf(answer);
                QMetaObject::invokeMethod(
                    composer, [composer, result] { composer->finish(result); },
                    Qt::QueuedConnection);
            }
        }).detach();
    } catch (const std::system_error &) {
        m_work->composer = nullptr;
        finish({Result::Kind::Unreachable,
                QStringLiteral("Simple MAPI ließ sich nicht aufrufen: Windows startete keinen "
                               "weiteren Thread.")});
    }
}

void MailComposer::finish(const Result &result)
{
    emit finished(result);
}

} // namespace grevmir
