/*
 * Holds constants alone: each is a view over a string literal, which lives as long as the program,
 * so a path can be copied or kept in a table without allocating or owning anything. Being inline,
 * they can be included from many sources and remain one definition. A path is relative, with "/"
 * between folder and file and none in front, and means nothing until it is joined to the program
 * folder. Records and their counter stand one after the other, while a catalogue found through a
 * name list has its product file and its list in separate groups.
 */
#pragma once

#include <QStringView>

// Every data file and folder, as a sub-path of the program folder. Names are
// written as the Windows program names them ("\" becomes "/"); the storage
// layer resolves a differing letter case on disk.
namespace storage::subpath {

// Folders.
inline constexpr QStringView RecordsFolder = u"Enreg";
// The file paths below spell their folder out again and are not built from these constants: with
// another value here, Seeds would still be "Propos/K7Sem.fic". A folder and the paths under it
// have to change together.
inline constexpr QStringView CataloguesFolder = u"Propos";
inline constexpr QStringView RegisterFolder = u"Registre";
inline constexpr QStringView PdfFolder = u"TextesPDF";
inline constexpr QStringView RtfFolder = u"TextesRTF";
inline constexpr QStringView ImagesFolder = u"images";
inline constexpr QStringView PreviousParcelsFolder = u"Parcelles";
inline constexpr QStringView PreviousFilesFolder = u"Fichiers";
inline constexpr QStringView PreviousInputsFolder = u"Apports";

// Files of the program folder.
inline constexpr QStringView CommuneCodes = u"K7InseeCom.fic";
inline constexpr QStringView PostCodes = u"K7codes_postaux.txt";
inline constexpr QStringView HandheldFolderFile = u"RepMobile.fic";
// The fingerprints of the handheld rows already integrated, one a line.
inline constexpr QStringView HandheldReceived = u"Enreg/K7MobileRecus.fic";
// This and the next three name programs, not data, though they are written as sub-paths like the
// rest.
inline constexpr QStringView MapProgram = u"Dedod.exe";
inline constexpr QStringView DrawingProgram = u"Superficies.exe";
inline constexpr QStringView PreviousVersionProgram = u"Orvalandrie.exe";
inline constexpr QStringView PdfViewer = u"PDF.exe";

// Process settings.
inline constexpr QStringView ParametersFile = u"Enreg/K7Parametres.fic";
inline constexpr QStringView ColumnVisibilityFile = u"Propos/K7AffichGridCol.fic";
inline constexpr QStringView WebFavouritesFile = u"Propos/K7Web.fic";
// One of the few data files ending in .txt, with the post codes, the drawing hand-off and the crop
// colours; the extension is part of the name and cannot be assumed to be .fic.
inline constexpr QStringView MapScaleFile = u"images/Echelle.txt";
inline constexpr QStringView HumusMineralisationTable = u"Propos/K7Humus.fic";
inline constexpr QStringView SoilNitrogenCoefficients = u"Propos/K7NSol.fic";
// The name is whole as it stands: this file has no extension, and adding .fic would name another
// file.
inline constexpr QStringView GrasslandPloughingTable = u"Propos/K7SolPrairies";

// Register and farm identity.
inline constexpr QStringView Parcels = u"Registre/K7Parcelles.fic";
// A counter's name cannot be derived from that of its records: K7Parcelles goes with K7ListeParc,
// K7Ilots with K7ListeIlots. Take the pair of constants, never a prefix put before the name.
inline constexpr QStringView ParcelCounter = u"Registre/K7ListeParc.fic";
inline constexpr QStringView Islets = u"Registre/K7Ilots.fic";
inline constexpr QStringView IsletCounter = u"Registre/K7ListeIlots.fic";
// No K7 in front here, unlike its neighbours, and no counter constant goes with it.
inline constexpr QStringView SoilAnalyses = u"Registre/Ana.fic";
inline constexpr QStringView DrawingHandOff = u"Registre/K7Courant.txt";
// The folder follows the disk, not the heading: the three farm identity files are in Propos, while
// the parcels and islets above are in Registre.
inline constexpr QStringView FarmIdentityFile = u"Propos/K7ExplAdmin.fic";
inline constexpr QStringView FarmContacts = u"Propos/K7ExplAdminInter.fic";
inline constexpr QStringView FarmPartners = u"Propos/K7ExplAdminAssos.fic";

// Crop plan and parcel selection.
inline constexpr QStringView CropPlan = u"Enreg/K7Assol.fic";
// Easily confused with K7CourAssolListe below: K7ListeAssol is the counter of the crop plan,
// K7CourAssolListe the selection.
inline constexpr QStringView CropPlanCounter = u"Enreg/K7ListeAssol.fic";
inline constexpr QStringView CropGroups = u"Enreg/K7AssolGroupes.fic";
inline constexpr QStringView CropGroupCounter = u"Enreg/K7CourAssolGroupes.fic";
// K7Cour does not always mark a counter: it does in K7CourAssolGroupes just above, but this file
// and the next hold selections.
inline constexpr QStringView SelectionFile = u"Enreg/K7CourAssolListe.fic";
inline constexpr QStringView MapSelectionFile = u"Enreg/K7CourAssolPlan.fic";
inline constexpr QStringView MapMode = u"Enreg/K7PlanInOut.fic";

// Operation records and their counters.
inline constexpr QStringView Journal = u"Enreg/K7Journal.fic";
// From here to the observation notes the counter is the record file's name with Cour after K7, as
// K7Inter gives K7CourInter. The two forecast plans break the pattern with K7Tot.
inline constexpr QStringView JournalCounter = u"Enreg/K7CourJournal.fic";
inline constexpr QStringView Interventions = u"Enreg/K7Inter.fic";
inline constexpr QStringView InterventionCounter = u"Enreg/K7CourInter.fic";
inline constexpr QStringView Sowings = u"Enreg/K7Semis.fic";
inline constexpr QStringView SowingCounter = u"Enreg/K7CourSemis.fic";
// Propos has a K7Engrais.fic too, the fertiliser products: the file name alone does not tell the
// two apart, so the folder must stay in any comparison or message.
inline constexpr QStringView Fertilisations = u"Enreg/K7Engrais.fic";
inline constexpr QStringView FertilisationCounter = u"Enreg/K7CourEngrais.fic";
// Lies in Enreg with the other operation records, not in the Registre folder its constant's name
// may suggest.
inline constexpr QStringView SpreadingRegister = u"Enreg/K7AmendEpand.fic";
inline constexpr QStringView SpreadingRegisterCounter = u"Enreg/K7CourAmendEpand.fic";
inline constexpr QStringView Treatments = u"Enreg/K7Phytos.fic";
inline constexpr QStringView TreatmentCounter = u"Enreg/K7CourPhytos.fic";
inline constexpr QStringView Harvests = u"Enreg/K7Recoltes.fic";
inline constexpr QStringView HarvestCounter = u"Enreg/K7CourRecoltes.fic";
inline constexpr QStringView Charges = u"Enreg/K7Divers.fic";
inline constexpr QStringView ChargeCounter = u"Enreg/K7CourDivers.fic";
inline constexpr QStringView ObservationNotes = u"Enreg/K7Texto.fic";
inline constexpr QStringView ObservationNoteCounter = u"Enreg/K7CourTexto.fic";
inline constexpr QStringView ForecastPlan1 = u"Enreg/K7Plan1.fic";
inline constexpr QStringView ForecastPlan1Counter = u"Enreg/K7TotPlan1.fic";
inline constexpr QStringView ForecastPlan2 = u"Enreg/K7Plan2.fic";
inline constexpr QStringView ForecastPlan2Counter = u"Enreg/K7TotPlan2.fic";
// A third file beside the second plan and its K7TotPlan2 counter, not another name for that
// counter.
inline constexpr QStringView PlanNumberCounter = u"Enreg/K7NoPlan2.fic";
inline constexpr QStringView Livestock = u"Enreg/K7OrgCheptel.fic";
inline constexpr QStringView LivestockCounter = u"Enreg/K7CourOrgCheptel.fic";
inline constexpr QStringView ManureMovements = u"Enreg/K7OrgInOut.fic";
inline constexpr QStringView ManureMovementCounters = u"Enreg/K7CourOrgInOut.fic"; // three numbers

// Catalogues with a counter.
inline constexpr QStringView Seeds = u"Propos/K7Sem.fic";
// K7Liste means a counter in this group, as in K7ListeSem, but a name list further down, as in
// K7ListeEngr. The constant tells which kind of file it is; the prefix does not.
inline constexpr QStringView SeedCounter = u"Propos/K7ListeSem.fic";
inline constexpr QStringView SeedPurchases = u"Propos/K7StockEmballSem.fic";
inline constexpr QStringView SeedPurchaseCounter = u"Propos/K7CourStockEmballSem.fic";
inline constexpr QStringView ThirdParties = u"Propos/K7PropTiers.fic";
inline constexpr QStringView ThirdPartyCounter = u"Propos/K7ListePropTiers.fic";
inline constexpr QStringView MiscCharges = u"Propos/K7ChargesDiv.fic";
inline constexpr QStringView MiscChargeCounter = u"Propos/K7ListeChargesDiv.fic";
inline constexpr QStringView StoragePlaces = u"Propos/K7PropBatPhytos.fic";
// The counter here differs from its records by Expl in the middle: K7PropBatPhytos, then
// K7PropExplBatPhytos. Swapping the two would read one kind of file as the other.
inline constexpr QStringView StoragePlaceCounter = u"Propos/K7PropExplBatPhytos.fic";
inline constexpr QStringView FertiliserPurchases = u"Propos/K7StockEmballEngr.fic";
inline constexpr QStringView FertiliserPurchaseCounter = u"Propos/K7CourStockEmballEngr.fic";
inline constexpr QStringView Laboratories = u"Propos/K7AmendLabAnal.fic";
// Here Prop marks the counter, whereas in K7PropTiers above it belongs to the records.
inline constexpr QStringView LaboratoryCounter = u"Propos/K7PropAmendLabAnal.fic";
// The plant protection purchases carry no suffix, where seeds end in Sem and fertilisers in Engr:
// K7StockEmball is a whole name, not the common start of the three.
inline constexpr QStringView PhytoPurchases = u"Propos/K7StockEmball.fic";
inline constexpr QStringView PhytoPurchaseCounter = u"Propos/K7CourStockEmball.fic";

// Product files of the catalogues found through a name list.
inline constexpr QStringView FertiliserProducts = u"Propos/K7Engrais.fic";
inline constexpr QStringView CattleManures = u"Propos/K7AmendBov.fic";
inline constexpr QStringView SheepManures = u"Propos/K7AmendOv.fic";
inline constexpr QStringView HorseManures = u"Propos/K7AmendEqu.fic";
inline constexpr QStringView PigManures = u"Propos/K7AmendPor.fic";
inline constexpr QStringView PoultryManures = u"Propos/K7AmendVol.fic";
inline constexpr QStringView OtherAnimalManures = u"Propos/K7AmendAutAnim.fic";
inline constexpr QStringView OtherManures = u"Propos/K7AmendAut.fic";
// Product files say K7Phytos, with an s, and the pick lists further down K7Phyto without one, as
// in K7PhytoTox: one letter separates the two families.
inline constexpr QStringView Herbicides = u"Propos/K7PhytosHerbicides.fic";
inline constexpr QStringView Insecticides = u"Propos/K7PhytosInsecticides.fic";
inline constexpr QStringView Fungicides = u"Propos/K7PhytosFongicides.fic";
inline constexpr QStringView MiscPhytos = u"Propos/K7PhytosDivers.fic";
inline constexpr QStringView Complements = u"Propos/K7Compl.fic";

// Equipment cards, one file per equipment type, and the two files all types
// share: the tractor pairings and the maintenance log (not the pick list of
// maintenance operations below).
inline constexpr QStringView TractorCards = u"Propos/K7MatosTracteurs.fic";
inline constexpr QStringView SoilEquipmentCards = u"Propos/K7MatosSol.fic";
inline constexpr QStringView SowingEquipmentCards = u"Propos/K7MatosSemis.fic";
// The accent belongs to the name, here and in K7MatosRécolte as in their name lists. Letter case
// is the one difference this header says is resolved on disk, so the é must be kept.
inline constexpr QStringView SprayerCards = u"Propos/K7MatosPulvés.fic";
inline constexpr QStringView SpreaderCards = u"Propos/K7MatosEpandeurs.fic";
inline constexpr QStringView IrrigationEquipmentCards = u"Propos/K7MatosIrrigation.fic";
inline constexpr QStringView HarvestEquipmentCards = u"Propos/K7MatosRécolte.fic";
inline constexpr QStringView MiscEquipmentCards = u"Propos/K7MatosDivers.fic";
inline constexpr QStringView TractorPairs = u"Propos/K7MatosTractAssos.fic";
// In Enreg, while the cards and the pairings are in Propos.
inline constexpr QStringView EquipmentLog = u"Enreg/K7MatosEntretien.fic";

// Name lists of the catalogues.
inline constexpr QStringView TractorNames = u"Propos/K7ListeMatosTracteurs.fic";
// Each name list is its product or card file with Liste after K7, as K7MatosSol gives
// K7ListeMatosSol, but for the fertilisers.
inline constexpr QStringView SoilEquipmentNames = u"Propos/K7ListeMatosSol.fic";
inline constexpr QStringView SowingEquipmentNames = u"Propos/K7ListeMatosSemis.fic";
inline constexpr QStringView SprayerNames = u"Propos/K7ListeMatosPulvés.fic";
inline constexpr QStringView SpreaderNames = u"Propos/K7ListeMatosEpandeurs.fic";
inline constexpr QStringView IrrigationEquipmentNames = u"Propos/K7ListeMatosIrrigation.fic";
inline constexpr QStringView HarvestEquipmentNames = u"Propos/K7ListeMatosRécolte.fic";
inline constexpr QStringView MiscEquipmentNames = u"Propos/K7ListeMatosDivers.fic";
inline constexpr QStringView HerbicideNames = u"Propos/K7ListePhytosHerbicides.fic";
inline constexpr QStringView InsecticideNames = u"Propos/K7ListePhytosInsecticides.fic";
inline constexpr QStringView FungicideNames = u"Propos/K7ListePhytosFongicides.fic";
inline constexpr QStringView MiscPhytoNames = u"Propos/K7ListePhytosDivers.fic";
// The exception to the pattern: the products are in K7Engrais, their names in K7ListeEngr,
// shortened.
inline constexpr QStringView FertiliserNames = u"Propos/K7ListeEngr.fic";
inline constexpr QStringView CattleManureNames = u"Propos/K7ListeAmendBov.fic";
inline constexpr QStringView SheepManureNames = u"Propos/K7ListeAmendOv.fic";
inline constexpr QStringView HorseManureNames = u"Propos/K7ListeAmendEqu.fic";
inline constexpr QStringView PigManureNames = u"Propos/K7ListeAmendPor.fic";
inline constexpr QStringView PoultryManureNames = u"Propos/K7ListeAmendVol.fic";
inline constexpr QStringView OtherAnimalManureNames = u"Propos/K7ListeAmendAutAnim.fic";
inline constexpr QStringView OtherManureNames = u"Propos/K7ListeAmendAut.fic";
inline constexpr QStringView ComplementNames = u"Propos/K7ListeCompl.fic";

// Pick-list editors: the short reference lists of PickListItem records.
inline constexpr QStringView WindList = u"Propos/K7EnrVent.fic";
// K7PropRecoltes is also the start of the two quality mark lists, which add Note1 and Note2; a
// match on the beginning of the name would take all three.
inline constexpr QStringView HarvestTypeList = u"Propos/K7PropRecoltes.fic";
inline constexpr QStringView BufferZoneList = u"Propos/K7PhytoZNT.fic";
inline constexpr QStringView FertiliserFormulationList = u"Propos/K7EngrFormulation.fic";
inline constexpr QStringView SeedBreederList = u"Propos/K7SemObt.fic";
// A pick list like the makers' lists K7PhytoLabos and K7EngrLabos, apart from the Laboratories
// catalogue, which has its own records and counter.
inline constexpr QStringView SoilLaboratoryList = u"Propos/K7ParcLabos.fic";
inline constexpr QStringView PhytoFormulationList = u"Propos/K7PhytoFormulation.fic";
inline constexpr QStringView PhytoMakerList = u"Propos/K7PhytoLabos.fic";
inline constexpr QStringView CropStageList = u"Propos/K7PhytoStade.fic";
inline constexpr QStringView SoilStateList = u"Propos/K7EnrSol.fic";
inline constexpr QStringView WeatherList = u"Propos/K7EnrTemps.fic";
// One letter away from the weather list: K7EnrTemps is the weather, K7EnrTemp the temperature.
// Both exist, so a slip opens the wrong list instead of failing on a missing file.
inline constexpr QStringView TemperatureList = u"Propos/K7EnrTemp.fic";
inline constexpr QStringView HygrometryList = u"Propos/K7EnrHygro.fic";
inline constexpr QStringView QualityMark1List = u"Propos/K7PropRecoltesNote1.fic";
inline constexpr QStringView QualityMark2List = u"Propos/K7PropRecoltesNote2.fic";
inline constexpr QStringView FertiliserMakerList = u"Propos/K7EngrLabos.fic";
inline constexpr QStringView ToxicityList = u"Propos/K7PhytoTox.fic";
inline constexpr QStringView RiskPhraseList = u"Propos/K7PhytoRisk.fic";
inline constexpr QStringView DeclarationGroupList = u"Propos/K7DeclarAFGN.fic";
inline constexpr QStringView DeclarationPhaeList = u"Propos/K7DeclarPHAE.fic";
inline constexpr QStringView DeclarationCadList = u"Propos/K7DeclarCAD.fic";
inline constexpr QStringView DeclarationBioList = u"Propos/K7DeclarBIO.fic";
inline constexpr QStringView MaximumInputList = u"Propos/K7PropParcUN.fic";
inline constexpr QStringView TargetList = u"Propos/K7PhytoCibles.fic";
inline constexpr QStringView ManureCompositionList = u"Propos/K7AmendCompo.fic";
// Ends in MA like the active substances in K7PhytoMA; the part before it tells fertilisers from
// plant protection.
inline constexpr QStringView FertiliserCompositionList = u"Propos/K7EngrMA.fic";
// Not the equipment maintenance log of Enreg: the labels its lines pick from.
inline constexpr QStringView MaintenanceOperationList = u"Propos/K7MatosEntretien.fic";
inline constexpr QStringView ActiveSubstanceList = u"Propos/K7PhytoMA.fic";

// Crop nomenclature, spreading-period grids and manure forecasts.
inline constexpr QStringView CropNomenclature = u"Propos/K7Nomenclature.fic";
inline constexpr QStringView CropColourList = u"Propos/K7Cultures.txt";
inline constexpr QStringView SpreadingPeriodGrids = u"Propos/K7PropGridEngrAmend.fic";
// The last group spans two folders: this forecast is in Enreg, the nomenclature, colours and grids
// in Propos.
inline constexpr QStringView ManureForecast = u"Enreg/K7Prevorg.fic";

} // namespace storage::subpath
