// PauseSearch: depth first over the pause before each swipe, backing up a swipe when none of its pauses lives.
#include "puzzle/rules/PauseSearch.h"

#include <algorithm>

namespace levelcheck {

PauseResult PauseSearch::Search(std::size_t swipes, const Trial& trial, int maxTries) {
    PauseResult result;
    std::vector<std::size_t> choice(swipes, 0);
    result.pauses.assign(swipes, 0);
    std::size_t step = 0;
    while (step < swipes && result.tries < maxTries) {
        if (choice[step] == PAUSES.size()) {
            // No pause lets this swipe live after the earlier ones: an earlier swipe waits longer instead.
            if (step == 0) break;
            choice[step] = 0;
            ++choice[--step];
            continue;
        }
        result.pauses[step] = PAUSES[choice[step]];
        ++result.tries;
        if (trial(result.pauses, step + 1) == step + 1) {
            result.deepest = std::max(result.deepest, ++step);
        } else {
            ++choice[step];
        }
    }
    result.found = step == swipes;
    result.pauses.resize(step);
    return result;
}

} // namespace levelcheck
