/*
 * Keeps one list of errand makers for the whole program, and builds new errands from a sorted copy
 * of it.
 */
#include "driver/Errand.h"

#include <algorithm>
#include <utility>

namespace orvale {
namespace {

struct Enrolment {
    int rank;
    Errand::Maker make;
};

// Local to the function, so it exists by the first Enrol, even one from another file's static
// initialiser.
std::vector<Enrolment>& Enrolled() {
    static std::vector<Enrolment> enrolled;
    return enrolled;
}

}  // namespace

bool Errand::Enrol(int rank, Maker make) {
    Enrolled().push_back({rank, std::move(make)});
    return true;
}

std::vector<std::unique_ptr<Errand>> Errand::All() {
    std::vector<Enrolment> sorted = Enrolled();
    // Stable: equal ranks stay in enrolment order.
    std::ranges::stable_sort(sorted, {}, &Enrolment::rank);
    std::vector<std::unique_ptr<Errand>> errands;
    for (const Enrolment& enrolment : sorted) errands.push_back(enrolment.make());
    return errands;
}

}  // namespace orvale
