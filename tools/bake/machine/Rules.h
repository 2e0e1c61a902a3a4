// A math model's rules in a player's words. They are read from its tables, so the help pages cannot disagree with it.
#pragma once

#include <string>
#include <vector>

class CJovMathModel;

namespace bake {

struct SRules {
    std::vector<std::string> general;
    std::string wild;
    std::string freeSpins; // empty without that feature
    std::string bonus;     // likewise

    std::string All() const;
};

SRules DescribeRules(const CJovMathModel& model);

} // namespace bake
