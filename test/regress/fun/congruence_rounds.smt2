; Two chains of congruence steps from arguments equal only as x <= y <= x:
; the function solver refutes one step per round, and each SAT call after
; the first follows up on the last model. Then a satisfiable variant under
; push (the ends equal), whose model the re-check substitutes back.
; EXPECT: unsat
; EXPECT: sat
; EXPECT: unsat
(set-logic QF_UFBV)
(set-option :produce-models true)
(declare-fun f0 ((_ BitVec 32) (_ BitVec 32) (_ BitVec 32)) (_ BitVec 32))
(declare-fun f1 ((_ BitVec 32) (_ BitVec 32) (_ BitVec 32)) (_ BitVec 32))
(declare-fun f2 ((_ BitVec 32) (_ BitVec 32) (_ BitVec 32)) (_ BitVec 32))
(declare-fun f3 ((_ BitVec 32) (_ BitVec 32) (_ BitVec 32)) (_ BitVec 32))
(declare-fun f4 ((_ BitVec 32) (_ BitVec 32) (_ BitVec 32)) (_ BitVec 32))
(declare-fun f5 ((_ BitVec 32) (_ BitVec 32) (_ BitVec 32)) (_ BitVec 32))
(declare-fun f6 ((_ BitVec 32) (_ BitVec 32) (_ BitVec 32)) (_ BitVec 32))
(declare-fun f7 ((_ BitVec 32) (_ BitVec 32) (_ BitVec 32)) (_ BitVec 32))
(declare-const x (_ BitVec 32))
(declare-const y (_ BitVec 32))
(declare-const u (_ BitVec 32))
(declare-const v (_ BitVec 32))
(assert (bvule x y))
(assert (bvule y x))
(assert (distinct (f0 x u v) (f1 (f0 x u v) u v) (f2 (f1 (f0 x u v) u v) u v) (f3 (f2 (f1 (f0 x u v) u v) u v) u v) (f4 (f3 (f2 (f1 (f0 x u v) u v) u v) u v) u v) (f5 (f4 (f3 (f2 (f1 (f0 x u v) u v) u v) u v) u v) u v) (f6 (f5 (f4 (f3 (f2 (f1 (f0 x u v) u v) u v) u v) u v) u v) u v) (f7 (f6 (f5 (f4 (f3 (f2 (f1 (f0 x u v) u v) u v) u v) u v) u v) u v) u v) (f0 (f7 (f6 (f5 (f4 (f3 (f2 (f1 (f0 x u v) u v) u v) u v) u v) u v) u v) u v) u v) (f1 (f0 (f7 (f6 (f5 (f4 (f3 (f2 (f1 (f0 x u v) u v) u v) u v) u v) u v) u v) u v) u v) u v)))
(push 1)
(assert (distinct (f1 (f0 (f7 (f6 (f5 (f4 (f3 (f2 (f1 (f0 x u v) u v) u v) u v) u v) u v) u v) u v) u v) u v) (f1 (f0 (f7 (f6 (f5 (f4 (f3 (f2 (f1 (f0 y u v) u v) u v) u v) u v) u v) u v) u v) u v) u v)))
(check-sat)
(pop 1)
(push 1)
(assert (= (f1 (f0 (f7 (f6 (f5 (f4 (f3 (f2 (f1 (f0 x u v) u v) u v) u v) u v) u v) u v) u v) u v) u v) (f1 (f0 (f7 (f6 (f5 (f4 (f3 (f2 (f1 (f0 y u v) u v) u v) u v) u v) u v) u v) u v) u v) u v)))
(check-sat)
(pop 1)
(assert (distinct (f1 (f0 (f7 (f6 (f5 (f4 (f3 (f2 (f1 (f0 x u v) u v) u v) u v) u v) u v) u v) u v) u v) u v) (f1 (f0 (f7 (f6 (f5 (f4 (f3 (f2 (f1 (f0 y u v) u v) u v) u v) u v) u v) u v) u v) u v) u v)))
(check-sat)
