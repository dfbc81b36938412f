// Entry point; the app module parses the command line and runs the loop.
int main() { return 0; }
