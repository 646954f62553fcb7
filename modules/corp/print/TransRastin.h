#pragma once
// The corporation's transmittal letters: which paragraphs go with the open
// return (the 1120, the amended return, the 1120-H, the 7004) and the value
// of every mnemonic. The host's letter engine keeps, edits and prints the
// texts. The class keeps the letter engine's usual name inside this
// library's namespace, since the 990's library has its own of that name.
#include "host/app/print/TransLtr.h"

#include <memory>

namespace Rastin {

class TTransLtrRet : public TTransLtr {
public:
    TTransLtrRet(TTransLtrSettings settings, TControlledDataModule* dataModule);

    // The letter of the open return (DmCClc) with every mnemonic; no
    // paragraph yet.
    static std::unique_ptr<TTransLtr> Create();
    // The letter with the paragraphs that go with the return.
    static std::unique_ptr<TTransLtr> CreateMainLetter();
    // The letter of the amended return (Form 1120-X).
    static std::unique_ptr<TTransLtr> CreateAmendedLetter();
    // The letter for the letter dialog: every paragraph, with hints.
    static std::unique_ptr<TTransLtr> CreateLetterDialog();
};

}  // namespace Rastin
