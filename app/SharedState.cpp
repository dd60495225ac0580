/*
 * Puts the program-wide state back as it is at start-up. It clears the settings and the data
 * loaded from files, the window catalog and the printing state, and the hooks and test clocks that
 * other code may have installed, so the code that runs next starts from the same state.
 */
#include "app/SharedState.h"

#include "app/WindowCatalog.h"
#include "core/DataFiles.h"
#include "core/OpenLottery.h"
#include "core/Settings.h"
#include "core/ui/Preferences.h"
#include "databases/ui/CreateDbase.h"
#include "generators/Entries.h"
#include "generators/HistoryIndex.h"
#include "generators/RetryLoop.h"
#include "platform/Dates.h"
#include "platform/Random.h"
#include "platform/ReplacingFile.h"
#include "platform/ui/Printer.h"
#include "printing/ui/PrintFrm.h"
#include "syndicates/SyndicateFile.h"

void ResetSharedState()
{
    ResetSettings();
    // The hooks are replaced by empty functions, so no callback set by a main window stays
    // installed.
    SetSettingsLoadedHook({});
    SetSaveBeforeCopyingHook({});
    ResetOpenLottery();
    ResetEntries();
    ResetHistoryIndex();
    ResetSyndicate();
    LotteryTemplates = {};
    ClearWindowCatalog();
    Printer().Reset();
    UnloadPrintFrm();
    ResetPickedColour();
    HoldSeed(false);
    SetClockForTests(std::nullopt);
    SetMonotonicClockForTests({});
    SetCommitStepHook({});
    SetCommitCalls({});
}
