// Shared test harness: the headless kit, synthetic asset files, frame stepping.
