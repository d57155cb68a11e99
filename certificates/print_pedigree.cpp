// Print pedigree: the owner, the sex and date of birth, and then one of the two certificates.

#include "certificates/certificate_layouts.h"
#include "certificates/screens.h"
#include "common/screens/entry_field.h"

namespace suite::zbl {
namespace {

// What differs between the two certificates. The texts and the layout are referred to, not copied,
// so they must outlive the certificate.
struct Certificate {
  std::string_view pitchLine;
  std::string_view question;
  std::string_view waitLine;
  int lineWidth;
  const PageLayout& layout;
};

const Certificate horizontalCertificate{.pitchLine = "Set printer for 15 sharacters per inch ",
                                        .question = "Ready to print (Y or N): ",
                                        .waitLine = "Please wait. . .",
                                        .lineWidth = 165,
                                        .layout = horizontalLayout};

const Certificate verticalCertificate{.pitchLine = "Set printer for 15 characters per inch",
                                      .question = "Ready to print (Y or N) ",
                                      .waitLine = "PLease wait. . .",
                                      .lineWidth = 120,
                                      .layout = verticalLayout};

SexBornRecord sexBornScreen(Console& console) {
  const EntryField box{.colourAfter = colour::lightGrey};
  SexBornRecord record;
  console.clear();
  console.at({1, 31}).line("PRINTING PEDIGREE");
  console.at({4, 1}).line("Please enter sex (Male or Female):");
  box.fill(console, {4, 37}, record.sex);
  // The first box was given light grey as its colourAfter, so the colour is set again before the
  // next question.
  console.setColour(colour::lightGreen);
  console.at({6, 1}).line("Please enter date of birth (dd/mm/yy or dd mmm yy):");
  box.fill(console, {6, 54}, record.born);
  return record;
}

/// Nothing if the user is not ready to print.
const Certificate* chooseCertificate(Console& console) {
  console.setColour(colour::lightGreen);
  console.clear();
  // Only a lone V gives the vertical certificate. H, Enter alone and the whole word "vertical" all
  // give the horizontal one.
  const Certificate& certificate =
      askLetter(console, "Horizntal or Vertical pedigree (H or V) ") == 'v' ? verticalCertificate
                                                                            : horizontalCertificate;
  console.line();
  console.paragraph(certificate.pitchLine);
  // The address stays valid after the return, because both certificates are constants at namespace
  // scope and not locals.
  return askLetter(console, certificate.question) == 'n' ? nullptr : &certificate;
}

// Gathers the values that a layout can place, keyed by a word or by a letter and a position: the
// entry at position 5 fills N 5 and R 5. Both certificates are given the same fields.
PageFields certificateFields(const PedigreeFile& pedigree, const SexBornRecord& sexBorn,
                             const NameAddressFile& addresses) {
  PageFields fields;
  fields.set("titleLine", titleLine);
  fields.set("sex", sexBorn.sex);
  fields.set("born", sexBorn.born);
  fields.setAddresses(addresses);
  for (const auto& [position, entry] : pedigree.scan({1, lastPosition})) {
    fields.set('N', position.whole(), entry.name);
    fields.set('R', position.whole(), entry.registration);
  }
  return fields;
}

}  // namespace

void printPedigree(Machine machine, const PedigreeFile& pedigree) {
  auto& [console, printer, disk] = machine;
  // The owner screen must be finished before the address file is opened below, which is then held
  // to the end of the function.
  ownerAddressScreen(console, disk);
  RecordFile<SexBornRecord> sexFile{disk, "sex"};
  // Held from here on, so that no other run can change the owner before the page is printed.
  const NameAddressFile addresses{disk, nameAddressFileName};
  const SexBornRecord sexBorn = sexBornScreen(console);
  // Record 1 is overwritten for each certificate, and before the user is asked about printing, so
  // the answers are kept even if N follows.
  sexFile.write(1, sexBorn);

  if (const Certificate* const certificate = chooseCertificate(console)) {
    console.clear();
    console.line(certificate->waitLine);
    // Set before the page and not set back: a pedigree list printed later in the same run wraps at
    // 165 or 120 columns, not at 80.
    printer.setWidth(certificate->lineWidth);
    printPage(printer, certificate->layout, certificateFields(pedigree, sexBorn, addresses));
  }
}

}  // namespace suite::zbl
