// Measures the programs beside dialog and sqlite3. Every time is the median of many runs, taken at
// the far end of a terminal: from the last key typed until the answer has arrived.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "bench/terminal_process.h"
#include "inbreeding/relationship_table.h"
#include "register/records.h"

namespace suite::bench {
namespace {

// The labels printed by measureQueries spell this number and manyRecords out as text, so they have
// to be changed together.
constexpr int fewRecords = 1000;
constexpr int manyRecords = 32767;

// PROGRAM_DIRECTORY has to be a quoted string from the build, because it is joined to "/DVCS" as
// two adjacent literals.
const std::vector<std::string> registerCommand{PROGRAM_DIRECTORY "/DVCS"};
// After the text come the height, the width and the number of rows in the list: 9, which must
// match the nine pairs of tag and item, A to I.
const std::vector<std::string> dialogCommand{"dialog",  "--menu",
                                             "OPTIONS", "18",
                                             "40",      "9",
                                             "A",       "Add new record",
                                             "B",       "Check record",
                                             "C",       "Records",
                                             "D",       "Search",
                                             "E",       "Index",
                                             "F",       "Duplication",
                                             "G",       "Printing",
                                             "H",       "Ancestry/pedigree",
                                             "I",       "Exit"};

// Sorts the times and takes the one at runs / 2. With 21 runs that is index 10, with ten times on
// either side, so a few slow runs do not move it. It needs at least one run; an even number gives
// the upper of the two middle times.
double median(const std::function<Milliseconds()>& measure, int runs) {
  std::vector<double> times(runs);
  std::ranges::generate(times, [&] { return measure().count(); });
  std::ranges::sort(times);
  return times[runs / 2];
}

void report(const std::string& work, double ours, const char* unit, const char* peer,
            double theirs) {
  // The last figure is the peer's value divided by ours: 2 ms against 10 ms prints 5.0 times ours.
  std::printf("%-36s %8.2f %-5s  %-8s %8.2f %-5s %6.1f times ours\n", work.c_str(), ours, unit,
              peer, theirs, unit, theirs / ours);
}

void report(const std::string& work, double ours, const char* unit) {
  std::printf("%-36s %8.2f %s\n", work.c_str(), ours, unit);
}

/// Writes the same animals as the database "herd" and as the table of "herd.db". Names are a kennel
/// affix and a call name, so many begin alike; one in a hundred is there twice, and ten are
/// "Quartz".
void makeHerd(int count) {
  // The seed is fixed, so a given count produces the same animals on each call, and runs of the
  // benchmark can be compared.
  std::mt19937 random{1};
  // The generator is taken by value and is seeded by the caller, so the same seed and length give
  // the same word. That is how an affix comes back for many animals.
  const auto word = [](std::mt19937 letters, int length) {
    std::string text(1, static_cast<char>('A' + letters() % 26));
    while (std::ssize(text) < length) {
      text += static_cast<char>('a' + letters() % 26);
    }
    return text;
  };
  std::ofstream herd{"herd", std::ios::binary};
  std::ofstream table{"herd.csv"};
  std::vector<std::string> names;
  for (int number = 1; number <= count; ++number) {
    // With 1,000 animals the step is 100, with 32,767 it is 3,276; both give ten multiples up to
    // the count. A count below 10 would make the step zero and divide by it. Other affixes come
    // from seeds 0 to 299, so there are at most 300 of them.
    const std::string affix =
        number % (count / 10) == 0 ? "Quartz" : word(std::mt19937(random() % 300), 9);
    // Numbers 99, 199 and so on repeat an earlier name. By then names is not empty: at 99 it holds
    // 98 entries to choose from.
    names.push_back(number % 100 == 99 ? names[random() % names.size()]
                                       : affix + ' ' + word(std::mt19937(random()), 7));
    dvcs::IndividualRecord animal;
    animal.name = names.back();
    animal.registration = "KC " + std::to_string(number);
    // The record goes out as the bytes it has in memory, one after another, so animal n begins at
    // (n - 1) times the size of the record.
    herd.write(reinterpret_cast<const char*>(&animal), sizeof animal);
    // The names are made of letters and a blank, so no field needs quoting. The rows are imported
    // in this order into a new table, so rowid equals number and the duplicates query can compare
    // record numbers.
    table << names.back() << ",KC " << number << ",Ch,01/02/2020,Male," << number << ",0,0\n";
  }
  // sqlite3 reads this file from another process, so what is still buffered must be written out
  // first.
  table.close();
  std::ofstream{"STO.nam"} << fitted("herd", 30);
  // The old database is removed because makeHerd runs several times and CREATE TABLE fails if the
  // table exists. No index is made, so ORDER BY name has to sort.
  if (std::system("rm -f herd.db && sqlite3 herd.db 'CREATE TABLE herd(name, registration, title, "
                  "born, sex, own, sire, dam)' '.import --csv herd.csv herd'") != 0) {
    throw std::runtime_error{"sqlite3 did not load the herd"};
  }
}

// Each run starts a fresh process and waits for a text near the end of its first screen. The time
// is taken before the destructor kills the process, so the clean-up is not counted.
void measureStart() {
  // The text is looked for in the raw output, so it must be a piece that no control sequence
  // interrupts.
  const auto start = [](const std::vector<std::string>& command, std::string_view lastText) {
    return median([&] { return TerminalProcess{command}.waitFor(lastText); }, 201);
  };
  report("start to first screen", start(registerCommand, "╝"), "ms", "dialog",
         start(dialogCommand, "ancel"));
  // A program that does almost nothing shows how much of the other figures is the cost of starting
  // a process and reading from its terminal.
  report("  echo, for comparison", start({"echo", "done"}, "done"), "ms");
}

void measureMenu() {
  TerminalProcess ours{registerCommand};
  ours.waitFor("╝");
  ours.type("d\r1\r");
  ours.waitFor("OPTIONS");
  TerminalProcess dialog{dialogCommand};
  dialog.waitFor("ancel");
  // The first drain discards output still on its way, so that only the answer to the key is
  // counted. The key is the down arrow, as a terminal sends it in application mode.
  const auto bytesOfAMove = [](TerminalProcess& menu) {
    menu.drain();
    menu.type("\033OB");
    return menu.drain();
  };
  report("one move on a menu", bytesOfAMove(ours), "bytes", "dialog", bytesOfAMove(dialog));

  // The count rises each time the process gives up the processor to wait. A program blocked on its
  // input adds nothing in three seconds, one that looks every 100 ms adds about 30. The drain in
  // bytesOfAMove has already let the last move finish.
  const long before = ours.status("voluntary_ctxt_switches");
  std::this_thread::sleep_for(std::chrono::seconds{3});
  report("waiting 3 seconds for a key",
         static_cast<double>(ours.status("voluntary_ctxt_switches") - before), "wake-ups");
}

struct Query {
  std::string name;
  /// From OPTIONS to the range, and what follows the range but for the last Enter.
  std::string keysBefore;
  // Leave out the last Enter: timeOurs types it alone to start the clock. Whether this is empty
  // also decides what timeSqlite waits for.
  std::string keysAfter;
  /// The last word of the first page.
  std::string lastWord;
  std::string sql;
};

const Query queries[] = {
    {"index", "e\r", "", "continue", "SELECT rowid, name, registration FROM herd ORDER BY name;"},
    {"affix search", "d\rc\r", "\rquartz", "E)",
     "SELECT rowid, name, registration FROM herd WHERE name LIKE '%quartz%';"},
    {"duplicates", "f\r", "", "continue",
     "SELECT a.name, a.rowid, b.rowid FROM herd a JOIN herd b ON a.name = b.name AND a.rowid < "
     "b.rowid ORDER BY a.rowid, b.rowid;"},
};

// Each run has its own process, so nothing is kept in memory from the run before. Everything up to
// the last Enter is typed and drained first; that Enter then restarts the clock, and only the work
// it sets off is timed.
Milliseconds timeOurs(const Query& query, int count, long& peakKilobytes) {
  TerminalProcess ours{registerCommand};
  ours.waitFor("╝");
  // For the affix search over 1,000 records this types d, 1, d, c, 1 and 1000, each with Enter,
  // and then quartz without it.
  ours.type("d\r1\r" + query.keysBefore + "1\r" + std::to_string(count) + query.keysAfter);
  ours.drain();
  ours.type("\r");
  const Milliseconds time = ours.waitFor(query.lastWord);
  // This must be read while the process is alive, as its entry under /proc goes with it. The
  // figure is the peak resident memory in kilobytes.
  peakKilobytes = std::max(peakKilobytes, ours.status("VmHWM"));
  return time;
}

/// Until the first rows, with the database open and the query typed, as for the register.
Milliseconds timeSqlite(const Query& query) {
  // An empty init file keeps the user's own sqlite3 settings from changing the output that is
  // waited for.
  TerminalProcess sqlite{{"sqlite3", "-init", "/dev/null", "herd.db"}};
  sqlite.waitFor("sqlite> ");
  sqlite.type(query.sql);
  sqlite.drain();
  sqlite.type("\r");
  // The separator between two columns shows that the first row has come. The search waits for the
  // next prompt instead, and so for all its rows.
  return sqlite.waitFor(query.keysAfter.empty() ? "|" : "sqlite> ");
}

void measureQueries() {
  long peakKilobytes = 0;
  for (const Query& query : queries) {
    // The herd is rebuilt once for each size, outside the timed runs.
    const auto timeAt = [&](int count) {
      makeHerd(count);
      return median([&] { return timeOurs(query, count, peakKilobytes); }, 21);
    };
    const double few = timeAt(fewRecords);
    // The large herd must be measured last: it is then still on disk when timeSqlite runs below,
    // so both programs work on the same animals.
    const double many = timeAt(manyRecords);
    report(query.name + ", 32,767 records", many, "ms", "sqlite3",
           median([&] { return timeSqlite(query); }, 21));
    // From 1,000 to 32,767 records n log n grows about 49 times; a clearly larger measured growth
    // means the work scales worse than a sort.
    std::printf("%-36s %8.2f ms     grows %.0f times; n log n grows %.0f times\n",
                "  1,000 records", few, many / few,
                manyRecords * std::log(manyRecords) / (fewRecords * std::log(fewRecords)));
  }
  report("most memory in any of these", static_cast<double>(peakKilobytes) / 1024, "MB");
}

/// In this process: the calculation is over too soon to be told from the terminal's own delay.
void measureRelationshipTable() {
  std::mt19937 random{1};
  std::vector<qml::Parents> list;
  // Entry 0 gets 0 for both parents, and the last entry gets numbers from 0 to 199. The range
  // grows with the list, so no number exceeds the count of entries made before it.
  for (int earlier = 0; earlier < 200; ++earlier) {
    std::uniform_int_distribution parent{0, earlier};
    list.push_back({parent(random), parent(random)});
  }
  const auto calculate = [&]() -> Milliseconds {
    const Clock::time_point start = Clock::now();
    const qml::RelationshipTable table{list};
    // The time is taken before the table is destroyed, so only its construction counts.
    return Clock::now() - start;
  };
  report("relationship table of 200", median(calculate, 201), "ms");
}

}  // namespace
}  // namespace suite::bench

int main() {
  using namespace suite::bench;
  // The herd is written to the working directory, which the measured programs inherit, and must be
  // there before the first of them starts.
  makeHerd(fewRecords);
  measureStart();
  measureMenu();
  measureQueries();
  measureRelationshipTable();
}
