#include "host/app/Programs.h"

using namespace Qt::StringLiterals;

const std::vector<TProgramInfo>& ProgramTable()
{
    // The programs this host knows. Only the corporation, depreciation,
    // exempt-organization and pass-through programs ship a module; the others
    // are listed so a client of their type gets a clear "not installed"
    // instead of nothing. The 1065 and 1120-S returns are not prepared here:
    // a partnership or S corporation client opens the pass-through program,
    // its Schedules K-2 and K-3.
    static const std::vector<TProgramInfo> table = {
        {prCorporation, u"Corporation"_s, u'C', u"Rastin24"_s, u"C"_s},
        {prSCorporation, u"S Corporation"_s, u'S', QString(), QString()},
        {prIndividual, u"Individual"_s, u'I', QString(), u"I"_s},
        {prPartnership, u"Partnership"_s, u'P', QString(), QString()},
        {prFiduciary, u"Fiduciary"_s, u'F', QString(), u"F"_s},
        {prDepreciation, u"Depreciation"_s, u'D', u"Skarbo24"_s, QString()},
        {prExempt, u"Exempt Organization"_s, u'N', u"Velmo24"_s, u"E"_s},
        // The manager is the host's own program: no module, no data file.
        {prManager, u"Client Manager"_s, QChar(), QString(), QString()},
        {prManagerBE, u"Client Manager"_s, QChar(), QString(), QString()},
        {prPassThrough, u"Pass-Through Entity"_s, u'K', u"Tovin24"_s, u"PS"_s},
    };
    return table;
}

const TProgramInfo* FindProgram(int number)
{
    for (const TProgramInfo& program : ProgramTable())
        if (program.Number == number)
            return &program;
    return nullptr;
}

int ProgramOfClientType(QChar clientType)
{
    // Client types are stored in upper case; an older permanent file may
    // carry a lower-case letter, which means the same client type.
    const QChar type = clientType.toUpper();
    if (type.isNull())
        return 0;
    for (const TProgramInfo& program : ProgramTable())
        if (program.ClientTypes.contains(type))
            return program.Number;
    return 0;
}

QString ShippedClientTypes()
{
    QString types;
    for (const TProgramInfo& program : ProgramTable())
        if (!program.ModuleName.isEmpty())
            types += program.ClientTypes;
    return types;
}
