#pragma once

#include <QStringView>

#include <array>

namespace home {

// One entry of a column of the home screen: its index in its control array,
// its caption, the screen it shows, and whether it is the small second line
// standing under another entry.
struct HomeEntry {
    int index;
    QStringView caption;
    QStringView screen;
    bool subtitle = false;
};

// The columns in the order they stand from top to bottom.
inline constexpr std::array<HomeEntry, 10> CatalogueEntries{{
    {0, u"Registre parcellaire", u"K7_ProposExplParc"},
    {1, u"Semences, Plants, Occupations du sol", u"K7_ProposSem"},
    {2, u"Amendements organiques", u"K7_ProposAmendOrg"},
    {3, u"Engrais et Amendements minéraux", u"K7_ProposEngraisMineraux"},
    {4, u"Matériel", u"K7_ProposMatTract"},
    {5, u"Produits phytosanitaires", u"K7_ProposPhytos"},
    {6, u"Charges diverses", u"K7_ProposChargesDiv"},
    {7, u"Compléments de Récoltes", u"K7_ProposComplRec"},
    {8, u"Fiche d'Exploitation", u"K7_ProposExplAdmin"},
    {9, u"Etat des Stocks", u"K7_Stocks"},
}};

inline constexpr std::array<HomeEntry, 13> RecordEntries{{
    {0, u"Début de campagne - Assolement", u"K7_EnrAssol"},
    {1, u"Matière organique - Cheptel", u"K7_EnrAmendOrgPrev00"},
    {2, u"Dedod de fertilisation prévisionnels 1", u"K7_EnrPlan1"},
    {11, u"Bilan du sol - Reliquats", u"K7_EnrPlan1", true},
    {3, u"Dedod de fertilisation prévisionnels 2", u"K7_EnrPlan2"},
    {12, u"Dedod d'épandages", u"K7_EnrPlan2", true},
    {4, u"Interventions", u"K7_EnrInter"},
    {5, u"Semis et Plantations", u"K7_EnrSemis"},
    {6, u"Engrais et Amendements", u"K7_EnrEngrais"},
    {7, u"Phytos", u"K7_EnrPhytos"},
    {8, u"Charges diverses", u"K7_EnrDivers"},
    {9, u"Récoltes et Compléments", u"K7_EnrRecolte"},
    {10, u"Observations", u"K7_EnrObs"},
}};

inline constexpr std::array<HomeEntry, 11> ConsultationEntries{{
    {0, u"Historique rapide", u"K7_ConsJournal"},
    {1, u"Journaux", u"K7_ConsJournaux"},
    {2, u"Journal Général & Résultats", u"K7_ConsJournalGeneral"},
    {3, u"Dedod de fertilisation prévisionnels 1", u"K7_ConsPlan1"},
    {9, u"Bilan du sol - Reliquats", u"K7_ConsPlan1", true},
    {4, u"Dedod de fertilisation prévisionnels 2", u"K7_ConsAmendPrev"},
    {10, u"Dedod d'épandages", u"K7_ConsAmendPrev", true},
    {5, u"Cahiers d'Epandages", u"K7_ConsCahierEpand"},
    {6, u"Fiches parcellaires de Traçabilité", u"K7_ConsFiches"},
    {7, u"Déclaration de Surfaces", u"K7_Declar"},
    {8, u"Observations", u"K7_ConsObs"},
}};

} // namespace home
