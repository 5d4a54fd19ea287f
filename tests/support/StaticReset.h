#pragma once
// Puts every static of the engine and the game back as the program starts
// with it: registries and singletons emptied, switches and hooks at their
// first values, nothing queued on the frame loop, the asset root and the
// mixer as at start. The test program calls it before and after every test,
// so no test sees what an earlier one left; a fixture that builds a whole
// root may call it again when it starts over inside one test.
namespace test_support {

void ResetStatics();

}  // namespace test_support
