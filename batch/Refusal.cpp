#include "batch/Refusal.h"

#include "documents/labels/EtikettTexte.h"

namespace batch {

namespace {

std::string quotedOrEmpty(const std::string& value)
{
    return value.empty() ? std::string("empty") : "\"" + value + "\"";
}

std::string reasonText(const Refusal& r)
{
    using enum Refusal::Reason;
    switch (r.reason) {
    case NotReleased:
        return "not released for it (" + std::string(r.field) + " is " + quotedOrEmpty(r.value) +
               ", not \"J\")";
    case NotADetergent:
        return "the product is not a detergent: its record holds no ingredient list under the "
               "detergents regulation and no detergent label text";
    case NotAGas:
        return "the product is not a gas: a shoulder label marks gas cylinders, and " +
               (r.value.empty() ? std::string("the product has no class of road and rail transport")
                                : "its class of road and rail transport is " + r.value) +
               ", not 2";
    case NotInCylinders:
        return "the product is not a gas in cylinders: UN " + r.value +
               " comes in aerosol dispensers or small receptacles, which a shoulder label does "
               "not mark";
    case NoOwnData:
        return "the product has no data of its own for it, as its " + std::string(r.what) +
               " (" + std::string(r.field) + ") is empty";
    case NoPackageSize:
        return documents::nominalQuantityMissing(r.locale);
    }
    return {};
}

} // namespace

std::string describe(const Refusal& refusal)
{
    return "product " + refusal.kennung + " (" + refusal.locale + "): " +
           std::string(refusal.document) +
           (refusal.skips() ? " may not be made: " : " cannot be made: ") + reasonText(refusal);
}

} // namespace batch
