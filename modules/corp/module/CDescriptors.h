#pragma once
// The corporation module's page descriptors: the input pages the host lists
// and shows, the detail pages other pages open, and the print pages the side
// list offers. One set for the life of the library, owned by the return
// object; the host builds the input list from them in order.

#include <QObject>

#include <vector>

class TQoformInfo;

class TCDescriptors final : public QObject {
public:
    explicit TCDescriptors(QObject* owner);

    // Every descriptor, input pages in input-list order first.
    const std::vector<TQoformInfo*>& All() const { return FAll; }
    // The input pages of the open return, in input-list order: those in use.
    std::vector<TQoformInfo*> InputScreens() const;

    TQoformInfo *InputGen = nullptr, *InputPg1 = nullptr, *InputPg2 = nullptr, *InputSchJ = nullptr,
                *InputSchK = nullptr, *InputBalSheet = nullptr, *InputContrib = nullptr, *InputSchD = nullptr,
                *InputM3Part1 = nullptr, *InputM3Part2 = nullptr, *InputM3Part3 = nullptr, *InputSchO = nullptr,
                *Input970List = nullptr, *Input982 = nullptr, *Input1118List = nullptr, *Input1125A = nullptr,
                *Input1125E = nullptr, *Input2220 = nullptr, *Input3115List = nullptr, *Input3468 = nullptr,
                *Input3800 = nullptr, *Input4136 = nullptr, *Input4255 = nullptr, *Input4626 = nullptr,
                *Input46842List = nullptr, *Input4797 = nullptr, *Input5884 = nullptr, *Input5884A = nullptr,
                *Detail8916A = nullptr, *Input6252 = nullptr, *Input6765 = nullptr, *Input7004 = nullptr,
                *Input7205 = nullptr, *Input8586 = nullptr, *Input8697 = nullptr, *Input8824 = nullptr,
                *Input8826 = nullptr, *Input8844 = nullptr, *Input8845 = nullptr, *Input8846 = nullptr,
                *Input8866 = nullptr, *Input8881 = nullptr, *Input8882 = nullptr, *Input8936 = nullptr,
                *Input8941 = nullptr, *Input8994 = nullptr, *Input1120W = nullptr, *Input1120H = nullptr,
                *Input1120ph = nullptr, *Input1120X = nullptr, *InputCompare = nullptr;
    TQoformInfo* PrintPg1 = nullptr;

    // The page class of page 1 by return year.
    static QString Page1Class(int returnYear);
    // The federal forms' pages open the corporation's: each federal form the
    // return links to by its descriptor.
    void SetFedFormInfos() const;

private:
    TQoformInfo* Make(int kind, int order, const QString& description, const QString& hint, const QString& form);
    std::vector<TQoformInfo*> FAll;
};
