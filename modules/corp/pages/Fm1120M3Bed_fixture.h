#pragma once
// The Schedule M-3 pages' tests: the demo corporation that files Schedule
// M-3 (CONTINEN), its three pages turned to as the side list turns them, and
// the grid dialogs the pages open, driven in place of their event loop.

#include "modules/corp/pages/CorpPageBed_fixture.h"

#include "host/runtime/calc/CalcSchedule.h"
#include "host/runtime/forms/Dialogs_fixture.h"
#include "host/runtime/forms/GridDialog.h"
#include "modules/corp/module/CDescriptors.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

class TFm1120M3Test : public ::testing::Test {
protected:
    TFm1120M3Test() : Bed(QStringLiteral("CONTINEN")) {}

    TPageForm* Part1() { return Bed.Turn(Bed.Forms().InputM3Part1); }
    TPageForm* Part2() { return Bed.Turn(Bed.Forms().InputM3Part2); }
    TPageForm* Part3() { return Bed.Turn(Bed.Forms().InputM3Part3); }
    // Back to the page from its neighbour: its own page turn runs again.
    TPageForm* Part1Again() { return Bed.TurnFrom(Bed.Forms().InputM3Part2, Bed.Forms().InputM3Part1); }
    TPageForm* Part2Again() { return Bed.TurnFrom(Bed.Forms().InputM3Part1, Bed.Forms().InputM3Part2); }
    TPageForm* Part3Again() { return Bed.TurnFrom(Bed.Forms().InputM3Part2, Bed.Forms().InputM3Part3); }

    QStringList Told()
    {
        const QStringList texts = Messages.Texts();
        Messages.Messages.clear();
        return texts;
    }

    TCorpPageBed Bed;
    TMessageRecorder Messages;
};
