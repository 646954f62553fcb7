#pragma once
// The affiliated group of Schedule C, Part II-A: one line per member with
// its name, EIN, address, election mark and its own lobbying and other
// exempt purpose expenditures, from which its nontaxable amounts and excess
// follow. A detail page reached from the Part II page; Back returns there.
// The list and the member's fields are kept in step by the list binder for
// the length of one visit.

#include "host/runtime/forms/PageForm.h"

#include <memory>

class QLabel;
class QWidget;
class TQoComboBox;
class TRkTabbedListBox;
class TScheduleListInput;
class TScheduleUpdater;

class TFmSchCAffil final : public TPageForm {
public:
    explicit TFmSchCAffil(QWidget* parent = nullptr);
    ~TFmSchCAffil() override;

    void PageTurn(QObject* sender) override;
    void PageTurning(QObject* sender, QObject* argument) override;
    void Recalculate(QObject* sender) override;

    void bbAddClick();
    void bbDeleteClick();
    void lsClick();
    void edNameExit();
    void sbForeignClick();

    TRkTabbedListBox* ls = nullptr;
    QLabel* lbYear = nullptr;
    TQoComboBox* cmState = nullptr;
    QWidget* sbForeign = nullptr;
    QWidget* edZip = nullptr;

private:
    void SetupSecA(TScheduleListInput* section);
    bool EnableSecA(QWidget* sender, bool enabled);
    // Makes the binder's section active; false once the binder is gone.
    bool SetSection(const QString& key);
    // Runs a step of the binder on the members' section.
    void OnSectionA(void (TScheduleUpdater::*step)());
    // The foreign-address button for "OC", the ZIP edit for a domestic state.
    void ShowForeignCountry(bool foreign);
    bool Foreign() const;

    std::unique_ptr<TScheduleUpdater> FScheduleUpdater;
    QString FSection;
};
