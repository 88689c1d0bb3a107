// The handheld's returned files as the import screen reads them, on the
// returned-files tests' farm, so that lines reach every check.
#include "FuzzFiles.h"

#include "exchange/ReturnedOperations.h"
#include "exchange/ReturnedFarm.h"

#include <QDir>

namespace {

const QStringList ReturnedNames{u"Journal2.txt"_qs, u"Inter.txt"_qs,        u"Semis.txt"_qs,
                                u"Engrais.txt"_qs,  u"Herbicides.txt"_qs,   u"Fongicides.txt"_qs,
                                u"Insecticides.txt"_qs, u"Divers.txt"_qs};

QString farmWithOneParcel()
{
    const QString folder = temporaryProgramFolder();
    layDownReturnedFarm(2009);
    return QDir(folder).filePath(u"Mobile/ORVAMobile/Encours"_qs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    static const QString encours = farmWithOneParcel();
    layDownFiles(encours, ReturnedNames, data, size);
    const exchange::ReturnedFiles files = exchange::readReturnedFiles(encours);
    for (const exchange::ReturnedRefusal &refusal : files.refusals)
        exchange::refusalLine(refusal);
    return 0;
}
