#pragma once
// `eightdoors tables PATH [--as TABLE]`: prints what the game reads from one spreadsheet, as
// JSON, so a designer can check an edited table without starting the game. PATH is a file or a
// resource path ("Data/GameTip"); the table layout is taken from --as or from the file's name
// (GameTip, OtherInfo, config, talkInfo, itemPro).
class TablesCommand {
 public:
  // ARGV[0] is the subcommand's own name ("tables"), the arguments follow. Returns the exit code.
  static int run(int argc, char** argv);
};
