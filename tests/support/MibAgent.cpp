/*
 * Implements the agent by sorting the objects once by their numeric identifiers, then answering
 * each GET or GET-NEXT from that sorted list, called from the responder's thread. Anything else is
 * refused with an echo of the request, and a missed binding either fails a v1 request or becomes
 * an exception value in v2c.
 */
#include "support/MibAgent.h"

#include <algorithm>
#include <cstdlib>

namespace vt_test {

namespace {

std::vector<unsigned long> NameOf(const std::string &dotted)
{
    std::vector<unsigned long> name;
    for (size_t start = 0; start < dotted.size();) {
        const size_t dot = dotted.find('.', start);
        // Each dotted piece is read with strtoul, so "1.3.6" gives {1, 3, 6}; a piece that is not
        // a number, or an empty one between two dots, reads as 0, and an empty string gives an
        // empty name.
        name.push_back(std::strtoul(dotted.substr(start, dot - start).c_str(), nullptr, 10));
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return name;
}

std::vector<std::pair<std::vector<unsigned long>, std::pair<std::string, std::string>>>
Sorted(const MibAgent::Objects &objects)
{
    std::vector<std::pair<std::vector<unsigned long>, std::pair<std::string, std::string>>> sorted;
    for (const auto &o : objects)
        sorted.push_back({NameOf(o.first), o});
    // Comparing numeric vectors puts "1.10" after "1.9", unlike text order, and a prefix before
    // its extensions, {1,3} before {1,3,1}; duplicate identifiers are both kept.
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return sorted;
}

}  // namespace

// The objects are in place before the responder's thread starts, and never change.
MibAgent::MibAgent(const Objects &objects)
    : objects_(Sorted(objects)), agent_([this](const CraftedAgent::Request &request) { return Answer(request); })
{
}

std::string MibAgent::Answer(const CraftedAgent::Request &request) const
{
    const bool v1 = request.version == 0;
    const bool next = request.pduType == 0xA1;
    if (request.pduType != 0xA0 && !next)
        return CraftedAgent::Echo(request, v1 ? 2 : 6, 1, CraftedAgent::Null());  // read-only agent
    std::vector<std::pair<std::string, std::string>> bindings;
    for (size_t i = 0; i < request.oids.size(); ++i) {
        const Name asked = NameOf(request.oids[i]);
        auto found = objects_.end();
        if (next) {
            // upper_bound gives the first object strictly after the asked name: with objects 1.3.1
            // and 1.3.2, asking 1.3.1 yields 1.3.2 and asking 1.3 yields 1.3.1.
            found = std::upper_bound(objects_.begin(), objects_.end(), asked,
                                     [](const Name &n, const auto &o) { return n < o.first; });
        } else {
            found = std::lower_bound(objects_.begin(), objects_.end(), asked,
                                     [](const auto &o, const Name &n) { return o.first < n; });
            // lower_bound finds the first object not before the name; anything but an exact match
            // counts as missing.
            if (found != objects_.end() && found->first != asked)
                found = objects_.end();
        }
        if (found != objects_.end()) {
            bindings.push_back(found->second);
            continue;
        }
        if (v1)
            return CraftedAgent::Echo(request, 2, static_cast<long>(i + 1), CraftedAgent::Null());
        // endOfMibView for GET-NEXT, noSuchObject for GET.
        bindings.emplace_back(request.oids[i], CraftedAgent::Tlv(next ? 0x82 : 0x80, std::string()));
    }
    // Every binding was answered, so the reply carries error-status 0 and error-index 0.
    return CraftedAgent::Response(request, 0, 0, bindings);
}

}  // namespace vt_test
