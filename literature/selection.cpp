/*
 * Applies a Selection to the references: findHits() scans the chosen range and keeps the numbers
 * of the records that takes() accepts.
 */
#include "literature/selection.h"

namespace suite::cva {

bool Selection::takes(const LiteratureRecord& reference) const {
  switch (rule) {
    // The name fields are searched one by one, so a query that runs over from names1 into names2
    // is not found.
    case MatchRule::AuthorMatch:
      return containsIgnoringCase(reference.names1, query) ||
             containsIgnoringCase(reference.names2, query);
    case MatchRule::SubjectCodeMatch:
      return containsIgnoringCase(reference.tag, query);
    // The year may stand anywhere in the date: "98" finds "1998" too.
    case MatchRule::YearMatch:
      return reference.date.view().find(query) != std::string_view::npos;
    case MatchRule::EveryRecord:
      break;
  }
  return true;
}

HitList findHits(const LiteratureDatabase& references, const Selection& selection) {
  HitList hits;
  for (const auto& [number, reference] : references.scan(selection.range)) {
    if (selection.takes(reference)) {
      hits.push_back(number);
    }
  }
  return hits;
}

}  // namespace suite::cva
