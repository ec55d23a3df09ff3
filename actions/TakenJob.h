#pragma once

#include "actions/FileJob.h"
#include "ui/FailureBox.h"

#include <filesystem>
#include <functional>
#include <vector>

class QThread;

namespace grevmir {

// Brings in dropped saves whose names their folder has already, as the player chose: "Ersetzen"
// writes the new save whole, then moves the old one to the trash, and only then puts the new one
// in its place, never over a file; "Beide behalten" writes it under a free name made from its own
// round (keptSaveName). Where the trash cannot take the old save, nothing is replaced. Works on a
// thread of its own, one save after another; it cannot be cancelled, as each save is small.
class TakenJob : public FileJob
{
    Q_OBJECT

public:
    using Choice = FailureBox::TakenAnswer;

    // choice is Replace or KeepBoth; Skip leaves every file as it is.
    TakenJob(std::vector<Taken> taken, const std::filesystem::path &folder, Choice choice,
             QObject *parent = nullptr);
    // Waits for the save in hand.
    ~TakenJob() override;

    void start() override;

    // Called between the trash taking the old save and the new one taking its place; a test's
    // way to have another program take the name meanwhile. The program sets none.
    void setBeforePlacing(std::function<void(const std::filesystem::path &)> beforePlacing)
    {
        m_beforePlacing = std::move(beforePlacing);
    }

    // What became of one save.
    struct Result
    {
        std::filesystem::path added;
        // Its error is empty when it came in.
        Failure failure;
    };

    // How many names "Beide behalten" tries before it gives up on a save.
    static constexpr unsigned MostAttempts = 1000;

private:
    Result replace(const Taken &taken) const;
    Result keepBoth(const Taken &taken) const;

    std::vector<Taken> m_taken;
    std::filesystem::path m_folder;
    Choice m_choice;
    std::function<void(const std::filesystem::path &)> m_beforePlacing;
    QThread *m_worker = nullptr;
    Outcome m_outcome;
};

} // namespace grevmir
