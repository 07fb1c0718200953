/*
 * Hands the arguments, program name included, and content folder to Run.
 */
#include <string>
#include <vector>

#include "app/FrontEnd.h"

int main(int argc, char** argv) {
  return roadmoor::app::Run(std::vector<std::string>(argv, argv + argc), ROADMOOR_CONTENT_DIR);
}
