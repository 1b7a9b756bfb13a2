// ostrel-definitions: the standard definitions of Ostrel's coordinate systems
// (ostrel --definition, --definitions, --identify start it with their command
// line). It alone loads PROJ.
#include <iostream>
#include <string>
#include <vector>

#include "definitions_program/definition_command.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return ostrel::RunDefinitionCommand(arguments, std::cout, std::cerr);
}
