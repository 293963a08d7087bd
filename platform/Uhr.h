#pragma once
// The game's clock: milliseconds of a steady clock, and sleeping.

// Milliseconds since a fixed point before the first reading; always above 0
// and never falling.
double UhrLies();

// Sleeps about ms milliseconds; nothing for ms <= 0.
void UhrSchlafe(double ms);

// A clock that can be replaced, so that waits can be tested without time
// passing. The frame timer reads and sleeps only through one of these.
class CQUhr {
public:
    virtual ~CQUhr() = default;
    virtual double Lies() = 0;
    virtual void Schlafe(double ms) = 0;
};

// The system clock above; one instance for the whole process.
CQUhr& SystemUhr();
