// A shared library that is not a module: the loader must refuse it cleanly.
extern "C" __attribute__((visibility("default"))) int TestModBareAnswer()
{
    return 42;
}
