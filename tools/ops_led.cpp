/*
 * Answers requests about LED series resistors. The circuit operations gather their texts with
 * CircuitFields, hand them to the led library and pass the outcome to OutcomeAnswer, which shapes
 * errors and faults alike for them and leaves the fields of a good result to a callback. The step
 * operation stands apart: it reads one rated current and needs no circuit. Most fields have two
 * names, a descriptive one and an edit or check box name, and NameIn settles which of them the
 * request is read by.
 */
#include <utility>
#include <variant>

#include "led/box_places.h"
#include "led/current_from_resistance.h"
#include "led/led_table.h"
#include "led/resistor_choice.h"
#include "led/resistor_choice_rows.h"
#include "led/step_unit.h"
#include "tools/answer_writer.h"
#include "tools/calc_protocol.h"
#include "tools/list_fields.h"

namespace kw::calc {

namespace {

const char* ErrorName(led::LedErrorKind kind) {
  switch (kind) {
    case led::LedErrorKind::Input:
      return "input";
    case led::LedErrorKind::Step:
      return "step";
    case led::LedErrorKind::Rows:
      return "rows";
    case led::LedErrorKind::Voltage:
      return "voltage";
  }
  // The switch has no default, so a compiler that warns of unhandled enumerators can point out a
  // new kind; a value outside the enumerators ends up here as "input".
  return "input";
}

constexpr FieldNames kSupply{"supplyVolts", "Edit1"};
constexpr FieldNames kOtherDrop{"otherDropVolts", "Edit2"};
constexpr FieldNames kLed2{"led2", "CheckBox4"};
constexpr FieldNames kLed3{"led3", "CheckBox5"};
// Each LED's forward voltage, count and rated current.
constexpr FieldNames kLeds[3][3] = {
    {{"led1ForwardVolts", "Edit3"}, {"led1Count", "Edit4"}, {"led1RatedMilliamps", "Edit5"}},
    {{"led2ForwardVolts", "Edit7"}, {"led2Count", "Edit8"}, {"led2RatedMilliamps", "Edit9"}},
    {{"led3ForwardVolts", "Edit10"}, {"led3Count", "Edit11"}, {"led3RatedMilliamps", "Edit12"}}};
constexpr FieldNames kResistance{"resistanceOhms", "Edit13"};

std::string NamedText(const Json& r, const FieldNames& names) {
  return TextField(r, NameIn(r, names));
}

// The window always has every group's edits, so every text is asked for; a group that does
// not take part is never read.
led::CircuitTexts CircuitFields(const Json& r, bool withRatedCurrents) {
  led::CircuitTexts texts;
  texts.supply = NamedText(r, kSupply);
  texts.otherDrop = NamedText(r, kOtherDrop);
  texts.led2 = BoolField(r, NameIn(r, kLed2));
  texts.led3 = BoolField(r, NameIn(r, kLed3));
  for (std::size_t i = 0; i < 3; ++i) {
    texts.leds[i].forwardVoltage = NamedText(r, kLeds[i][0]);
    texts.leds[i].count = NamedText(r, kLeds[i][1]);
    // CurrentFromResistance passes false, so its requests need not carry the rated currents; the
    // texts then stay as CircuitTexts starts them.
    if (withRatedCurrents) texts.leds[i].ratedCurrent = NamedText(r, kLeds[i][2]);
  }
  return texts;
}

led::StepMode ModeField(const Json& r) {
  const std::string mode = TextField(r, "mode");
  if (mode == "percent") return led::StepMode::smPercent;
  if (mode == "milliampere") return led::StepMode::smMilliampere;
  throw BadRequest("field 'mode' must be \"percent\" or \"milliampere\"");
}

int StepField(const Json& r) {
  const int64_t step = IntField(r, "step");
  // The range is checked on the 64-bit value, before the cast: 4294967297 is refused here, where a
  // narrowing to 32 bits first would have turned it into 1.
  if (step < led::kMinStep || step > led::kMaxStep) {
    throw BadRequest("field 'step' must be 1 to 100, as the spin edit holds it");
  }
  return static_cast<int>(step);
}

// The answer to an operation's outcome; the remaining voltage ("Edit6") is shown before a fault
// ends the handler, so the answer to a fault keeps it.
template <typename Result, typename ResultFields>
Answer OutcomeAnswer(led::LedCalculation calculation, led::LedOutcome<Result> outcome,
                     ResultFields resultFields) {
  // An error's answer carries no remaining voltage, unlike the fault and the result below. The
  // calculation is passed along because the error box depends on it as well as on the error.
  if (const auto* error = std::get_if<led::LedError>(&outcome)) {
    return BoxErrorAnswer(ErrorName(error->kind), led::LedErrorBox(calculation, *error));
  }
  if (const auto* fault = std::get_if<led::LedFault>(&outcome)) {
    return Json{{"Edit6", fault->remainingVoltage}, {"fault", fault->message}};
  }
  // With the error and the fault ruled out, the result is what is left. The reference is not const
  // so that a callback may move large parts out of it; the outcome is this function's own
  // parameter, so nobody else sees it emptied.
  Result& result = std::get<Result>(outcome);
  // The remaining voltage goes in before the callback runs, so each callback adds to an answer
  // that already has "Edit6".
  Answer answer(Json{{"Edit6", result.remainingVoltage}});
  resultFields(result, answer);
  return answer;
}

Answer BuildLedTableOp(const Json& r) {
  // Braces evaluate their initializers left to right, so when both the mode and the step are bad,
  // the mode is the one reported.
  const led::LedTableRequest request{CircuitFields(r, true), ModeField(r), StepField(r)};
  return OutcomeAnswer(led::LedCalculation::Table, led::BuildLedTable(request),
                       [](led::LedTable& table, Answer& answer) {
                         // TextListAnswer makes a new answer, so the fields gathered so far are
                         // handed to it; otherwise the assignment would drop "Edit6".
                         answer = TextListAnswer(std::move(answer.fields), "Memo4",
                                                 std::move(table.lines));
                       });
}

Answer CurrentFromResistanceOp(const Json& r) {
  const led::CurrentRequest request{CircuitFields(r, false), NamedText(r, kResistance)};
  return OutcomeAnswer(led::LedCalculation::Current, led::CurrentFromResistance(request),
                       [](const led::CurrentResult& result, Answer& answer) {
                         answer.fields["Edit14"] = result.current;
                       });
}

Json ChoiceSideJson(const std::optional<led::ChoiceSide>& side) {
  // A choice may have no resistor on one side. It is written as null, so "above" and "below" are
  // present in every choice.
  if (!side) return nullptr;
  // The numbers go out as texts made by DoubleText, not as JSON numbers. The rating is optional in
  // itself: a side without one still gets its other fields, with "ratingWatts" null.
  return Json{{"ohms", DoubleText(side->ohms)},
              {"text", side->text},
              {"milliamps", DoubleText(side->milliamps)},
              {"ratedPercent", DoubleText(side->ratedPercent)},
              {"resistorMilliwatts", DoubleText(side->resistorMilliwatts)},
              {"ratingWatts", side->ratingWatts ? Json(DoubleText(*side->ratingWatts)) : Json()},
              {"ledMilliwatts", DoubleText(side->ledMilliwatts)},
              {"efficiencyPercent", DoubleText(side->efficiencyPercent)}};
}

// The list is optional: without it the list gives no choices, as an empty list.
Answer LedResistorChoiceOp(const Json& r) {
  const led::ResistorChoiceRequest request{
      CircuitFields(r, true), r.contains("lines") ? LinesField(r) : std::vector<std::string>()};
  // The choice shares the table's calculation kind, so its errors are shown in the same boxes as
  // those of BuildLedTable.
  return OutcomeAnswer(led::LedCalculation::Table, led::ChooseResistor(request),
                       [](const led::ResistorChoiceResult& result, Answer& answer) {
                         const led::ResistorChoices& found = result.choices;
                         // These come on top of "Edit6", which OutcomeAnswer has already filled
                         // from the result's own remaining voltage.
                         answer.fields["remainingVolts"] = DoubleText(found.remainingVolts);
                         answer.fields["referenceMilliamps"] = DoubleText(found.referenceMilliamps);
                         answer.fields["exactOhms"] = DoubleText(found.exactOhms);
                         Json choices = Json::array();
                         for (const led::SourceChoice& choice : found.choices) {
                           choices.push_back({{"source", choice.source},
                                              {"above", ChoiceSideJson(choice.above)},
                                              {"below", ChoiceSideJson(choice.below)}});
                         }
                         answer.fields["choices"] = std::move(choices);
                         // ChoiceRows is called for its notes alone; the choices themselves are
                         // sent as the numbers above.
                         answer.fields["notes"] = led::ChoiceRows(found).rows.notes;
                       });
}

Json StepFromRatedCurrentOp(const Json& r) {
  // Row 0, column 2 of kLeds is the first LED's rated current, so the other two LEDs have no say
  // in the step.
  const auto step = led::StepFromRatedCurrent(NamedText(r, kLeds[0][2]));
  // No step means the caller should keep the one it has, which is told by "unchanged" in place of
  // a "step" field.
  if (!step) return Json{{"unchanged", true}};
  return Json{{"step", *step}};
}

}  // namespace

void RegisterLedOps(OpTable& table) {
  table["BuildLedTable"] = BuildLedTableOp;
  table["CurrentFromResistance"] = CurrentFromResistanceOp;
  table["StepFromRatedCurrent"] = StepFromRatedCurrentOp;
  table["LedResistorChoice"] = LedResistorChoiceOp;
}

}  // namespace kw::calc
