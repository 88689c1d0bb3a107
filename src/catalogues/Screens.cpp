/*
 * Registers a factory for each catalogue screen under its name, so that a screen is built only
 * when its factory is called. Screens with a class of their own get a plain factory, while the
 * editors, period grids, address books and equipment screens share classes and receive a
 * description that tells them apart.
 */
#include "catalogues/Screens.h"

#include "app/ScreenRegistry.h"
#include "catalogues/AddressBookScreen.h"
#include "catalogues/EquipmentScreen.h"
#include "catalogues/K7_PropPhytoMA.h"
#include "catalogues/K7_ProposAmendOrg.h"
#include "catalogues/K7_ProposChargesDiv.h"
#include "catalogues/K7_ProposComplRec.h"
#include "catalogues/K7_ProposEngraisMineraux.h"
#include "catalogues/K7_ProposSem.h"
#include "catalogues/K7_Stocks.h"
#include "catalogues/PeriodGridScreen.h"
#include "catalogues/PickListEditor.h"
#include "catalogues/TaggedPickListEditor.h"

namespace catalogues {

namespace {

app::ScreenRegistry::Factory pickListEditorFactory(const PickListEditorMember &member)
{
    switch (member.kind) {
    case EditorKind::WholeList:
        // The lambda refers to the caller's member rather than a copy, so the list's entries must
        // outlive the registered factory.
        return [&member] { return new PickListEditor(member); };
    case EditorKind::Tagged:
        return [&member] { return new TaggedPickListEditor(member); };
    case EditorKind::ActiveSubstances:
        return [] { return new K7_PropPhytoMA; };
    }
    // Reached only by a kind without a case above; the factory returned is then empty.
    return {};
}

} // namespace

void registerScreens()
{
    for (const PickListEditorMember &member : pickListEditorMembers())
        app::screens().add(member.screenName, pickListEditorFactory(member));
    app::screens().add(K7_Stocks::Name, [] { return new K7_Stocks; });
    app::screens().add(K7_ProposChargesDiv::Name, [] { return new K7_ProposChargesDiv; });
    app::screens().add(K7_ProposComplRec::Name, [] { return new K7_ProposComplRec; });
    app::screens().add(K7_ProposSem::Name, [] { return new K7_ProposSem; });
    app::screens().add(K7_ProposEngraisMineraux::Name, [] { return new K7_ProposEngraisMineraux; });
    app::screens().add(K7_ProposAmendOrg::Name, [] { return new K7_ProposAmendOrg; });
    // The pointer is captured by value because the loop variable is gone by the time a factory
    // runs; the grid it points to must still exist.
    for (const PeriodGridMember *grid :
         {&mineralPeriodGrid(), &manurePeriodGrid(), &periodConsultationGrid()})
        app::screens().add(grid->screen, [grid] { return new PeriodGridScreen(*grid); });
    for (const AddressBookMember *book : {&thirdPartyBook(), &storagePlaceBook(), &laboratoryBook()})
        app::screens().add(book->screen, [book] { return new AddressBookScreen(*book); });
    // Captured by reference to the element itself, so the equipment types must stay in place as
    // long as the registry uses them.
    for (const EquipmentType &type : equipmentTypes())
        app::screens().add(type.screen, [&type] { return new EquipmentScreen(type); });
}

} // namespace catalogues
